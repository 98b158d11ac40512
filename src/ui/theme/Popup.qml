// A modal window: a panel that pops in over a dimmed screen. Children go inside the panel.
import QtQuick

WindowRoot {
    id: popup

    property alias title: box.title
    property alias closable: box.closable
    property real panelWidth: 1100
    property real panelHeight: 700
    // How far below the middle of the screen the panel sits.
    property real panelDrop: 16
    default property alias content: box.content

    signal closeClicked

    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            Blocker {}
        },
        Panel {
            id: box
            anchors { centerIn: parent; verticalCenterOffset: popup.panelDrop }
            width: popup.panelWidth
            height: popup.panelHeight
            scale: popup.shown ? 1 : 0.8
            onCloseClicked: popup.closeClicked()

            Behavior on scale { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack } }
        }
    ]
}
