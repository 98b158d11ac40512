// A good on a shelf: its picture in a frame of its rarity, its name, and its price or that it is owned.
import QtQuick

Card {
    id: card

    // 1 to 4, from common to legendary.
    property int level: 1
    property string icon
    property string name
    property string price
    property bool owned: false
    property string currency: "UA06205"
    readonly property var frames: ["#7F8BB5", "#46C96E", "#B05CFF", "#FFB12E"]
    readonly property color frame: frames[Math.max(0, Math.min(3, level - 1))]

    implicitWidth: 280
    implicitHeight: 320
    tint: Qt.darker(frame, 1.6)

    Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 } width: 260; height: 260; visible: card.selected; color: Qt.rgba(frame.r, frame.g, frame.b, 0.55) }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
        width: parent.width - 56
        height: width * 0.8
        radius: 22
        color: Qt.darker(card.frame, 2.2)
        border { width: 6; color: card.frame }

        Picture { anchors { fill: parent; margins: 12 } fillMode: Image.PreserveAspectFit; sprite: card.icon }
    }
    Heading { anchors { horizontalCenter: parent.horizontalCenter } y: parent.height - 124; width: parent.width - 24; size: 32; text: card.name }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        width: parent.width - 40
        height: 56
        radius: 28
        visible: card.owned || card.price !== ""
        color: card.owned ? Qt.darker(Theme.mint, 1.6) : Theme.ink

        IconValue { anchors.centerIn: parent; visible: !card.owned; icon: card.currency; size: 32; color: Theme.cyan; text: card.price }
        IconValue { anchors.centerIn: parent; visible: card.owned; icon: "ui_check"; size: 30; color: Theme.cream; text: term("Lobby_Shop_Owned") }
    }
}
