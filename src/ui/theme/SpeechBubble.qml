// Words from a character that stands to the left, or below with speaksFromBelow. Mark it with a SkeletalDialogUser
// for a bubble that comes and goes.
import QtQuick

Item {
    id: bubble

    property alias text: words.text
    property bool speaksFromBelow: false
    readonly property string widgetType: "TextWidget"

    implicitWidth: 560
    implicitHeight: 180
    transformOrigin: speaksFromBelow ? Item.Bottom : Item.Left
    scale: state === "Close" ? 0 : 1
    visible: scale > 0

    Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }

    Rectangle { anchors.fill: parent; radius: 40; color: Theme.cream; border { width: 6; color: Theme.ink } }
    // The tail's own drawing points left; turned, it points down from the bubble's left third.
    Picture {
        x: speaksFromBelow ? bubble.width * 0.35 - width / 2 : 8 - width
        y: speaksFromBelow ? bubble.height - 12 : bubble.height * 0.55 - height / 2
        rotation: speaksFromBelow ? -90 : 0
        sprite: "bubble_tail"
    }
    Paragraph {
        id: words
        anchors { fill: parent; margins: speaksFromBelow ? 10 : 16; leftMargin: speaksFromBelow ? 20 : 36; rightMargin: speaksFromBelow ? 20 : 36 }
        size: 40
        fits: true
        color: Theme.night
    }
}
