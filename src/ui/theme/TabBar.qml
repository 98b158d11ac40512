// A row of tabs. It only reports a choice: bind currentIndex to the context.
import QtQuick

Well {
    id: bar

    property var titles: []
    property int currentIndex: 0

    signal chosen(int index)

    implicitWidth: titles.length * 280
    implicitHeight: 96

    Row {
        anchors { fill: parent; margins: 6 }
        Repeater {
            model: bar.titles.length
            Tappable {
                id: tab
                readonly property bool current: index === bar.currentIndex
                objectName: "tab" + index
                width: (bar.width - 12) / bar.titles.length
                height: bar.height - 12
                onClicked: bar.chosen(index)

                Keycap { anchors.fill: parent; visible: tab.current; tint: Theme.rim }
                Heading {
                    anchors { centerIn: parent; verticalCenterOffset: tab.current ? -4 : 0 }
                    width: parent.width - 24
                    text: bar.titles[index]
                    size: Theme.body
                    color: tab.current ? "white" : Theme.lilac
                }
            }
        }
    }
}
