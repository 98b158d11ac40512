// A plate with a title ribbon and a close button. Children go into the area inside its margins.
import QtQuick

Item {
    id: panel

    property string title
    property bool closable: true
    default property alias content: inside.data

    signal closeClicked

    Plate { anchors.fill: parent }
    Item {
        id: inside
        anchors { fill: parent; margins: 44; topMargin: panel.title === "" ? 44 : 84 }
    }
    Ribbon {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 14 }
        visible: panel.title !== ""
        text: panel.title
        maximumWidth: panel.width - 160
    }
    RoundButton {
        objectName: "close"
        anchors { right: parent.right; top: parent.top; margins: -26 }
        visible: panel.closable
        tint: Theme.coral
        icon: "ui_close"
        onClicked: panel.closeClicked()
    }
}
