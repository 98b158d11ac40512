// A choice among a few texts. Choosing writes currentIndex and raises chosen().
import QtQuick

Item {
    id: dropdown

    property var options: []
    property int currentIndex: 0
    property bool expanded: false
    readonly property string widgetType: "DropdownWidget"

    signal chosen(int index)

    implicitWidth: 520
    implicitHeight: 92
    z: expanded ? 100 : 0
    onEnabledChanged: expanded = false

    MouseArea {
        anchors { fill: parent; margins: -4000 }
        visible: dropdown.expanded
        onClicked: dropdown.expanded = false
    }
    Card {
        anchors.fill: parent
        onClicked: dropdown.expanded = !dropdown.expanded

        Label {
            anchors { fill: parent; leftMargin: 28; rightMargin: 80; bottomMargin: 6 }
            text: dropdown.options[dropdown.currentIndex] ?? ""
        }
        Picture {
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
            width: 42
            height: width
            sprite: "ui_arrow"
            rotation: dropdown.expanded ? -90 : 90
        }
    }
    Plate {
        y: dropdown.height + 4
        width: dropdown.width
        height: choices.height + 32
        radius: 28
        visible: dropdown.expanded

        Column {
            id: choices
            y: 16
            Repeater {
                model: dropdown.options.length
                Tappable {
                    objectName: "option" + index
                    width: dropdown.width
                    height: 68
                    onClicked: {
                        dropdown.expanded = false
                        dropdown.currentIndex = index
                        dropdown.chosen(index)
                    }

                    Label {
                        anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
                        text: dropdown.options[index] ?? ""
                        color: index === dropdown.currentIndex ? Theme.gold : Theme.cream
                    }
                }
            }
        }
    }
}
