// A picture with a caption below it and an optional badge, for the edges of a screen.
import QtQuick

Tappable {
    id: button

    property alias icon: picture.sprite
    property alias text: caption.text
    property alias badge: mark.visible
    property color tint: Theme.raised

    implicitWidth: 150
    implicitHeight: 160

    Keycap {
        id: keycap
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.height - 32
        height: width
        tint: button.interactable ? button.tint : Theme.grey
        sunk: button.pressed

        Picture {
            id: picture
            anchors { centerIn: parent; verticalCenterOffset: -4 }
            width: keycap.width * 0.84
            height: width
            opacity: button.interactable ? 1 : 0.55
        }
    }
    Heading {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: button.width + 30
        size: 28
    }
    Badge {
        id: mark
        anchors { horizontalCenter: keycap.right; verticalCenter: keycap.top; horizontalCenterOffset: -8; verticalCenterOffset: 8 }
        visible: false
    }
}
