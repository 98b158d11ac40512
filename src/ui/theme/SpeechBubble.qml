// Words from a character that stands to the left. Mark it with a SkeletalDialogUser for a bubble that comes and goes.
import QtQuick

Item {
    id: bubble

    property alias text: words.text
    readonly property string widgetType: "TextWidget"

    implicitWidth: 560
    implicitHeight: 180
    transformOrigin: Item.Left
    scale: state === "Close" ? 0 : 1
    visible: scale > 0

    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }

    Rectangle { anchors.fill: parent; radius: 40; color: Theme.cream; border { width: 6; color: Theme.ink } }
    Picture { x: 8 - width; y: bubble.height * 0.55 - height / 2; sprite: "bubble_tail" }
    Paragraph {
        id: words
        anchors { fill: parent; margins: 16; leftMargin: 36; rightMargin: 36 }
        size: 40
        fits: true
        color: Theme.night
    }
}
