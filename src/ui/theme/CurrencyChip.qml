// An amount beside its currency's icon, with a plus button when more can be had.
import QtQuick

Tappable {
    id: chip

    property alias icon: picture.sprite
    property alias text: amount.text
    property alias color: amount.color
    property bool canAdd: false

    implicitWidth: 290
    implicitHeight: 68
    interactable: canAdd

    Rectangle {
        anchors { fill: parent; leftMargin: 20 }
        radius: height / 2
        color: "#E0170F38"
        border { width: 3; color: Theme.raised }
    }
    Picture {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: chip.height * 1.25
        height: width
    }
    Heading {
        id: amount
        anchors { left: picture.right; right: parent.right; rightMargin: chip.canAdd ? chip.height : 20 }
        anchors.verticalCenter: parent.verticalCenter
        size: Math.max(Theme.small, chip.height * 0.52)
    }
    Keycap {
        anchors.right: parent.right
        visible: chip.canAdd
        width: chip.height
        height: width
        radius: width / 2
        tint: Theme.mint
        sunk: chip.pressed

        Picture { anchors.centerIn: parent; width: chip.height * 0.52; height: width; sprite: "ui_plus" }
    }
}
