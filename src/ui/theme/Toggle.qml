// An on-off switch. It only reports a click: bind `checked` to the context.
import QtQuick

Tappable {
    id: toggle

    property bool checked: false

    implicitWidth: 132
    implicitHeight: 68

    Rectangle {
        anchors { fill: parent; margins: 4 }
        radius: height / 2
        color: toggle.checked ? Theme.mint : Theme.well
        border { width: 4; color: Theme.ink }
    }
    Keycap {
        x: toggle.checked ? toggle.width - width : 0
        width: toggle.height
        height: width
        radius: width / 2
        tint: Theme.cream

        Behavior on x { NumberAnimation { duration: 100 } }
    }
}
