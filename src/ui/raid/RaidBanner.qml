// A notice of the raid across the top of the screen: what just happened on the ribbon, what to do next below it.
import QtQuick

Item {
    id: banner

    property alias title: ribbon.text
    property alias line: words.text
    property color rim: Theme.gold

    implicitWidth: 1200
    implicitHeight: 300

    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        width: Math.min(1100, words.implicitWidth + 120)
        height: 130
        rim: banner.rim

        Label {
            id: words
            anchors.centerIn: parent
            size: Theme.large
            color: Theme.cream
        }
    }
    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter }
}
