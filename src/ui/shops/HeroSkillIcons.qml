// A hero's skills as round icons; pressing one tells what it does.
import QtQuick

Row {
    id: strip

    property var model
    property real iconSize: 116

    spacing: 22

    Repeater {
        model: strip.model
        Tappable {
            objectName: "skill" + index
            width: strip.iconSize
            height: strip.iconSize
            onClicked: tip.visible = !tip.visible

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.well; border { width: 5; color: Theme.gold } }
            Picture { anchors { fill: parent; margins: 12 } sprite: row.Icon }
            Rectangle {
                id: tip
                visible: false
                x: (strip.iconSize - width) / 2
                y: -height - 16
                width: 520
                height: words.height + 40
                radius: 22
                color: Theme.ink
                border { width: 3; color: Theme.rim }
                z: 5

                Column {
                    id: words
                    x: 22; y: 20
                    width: parent.width - 44
                    spacing: 6
                    Heading { width: parent.width; size: Theme.small + 4; text: row.Name }
                    Paragraph { width: parent.width; size: Theme.small; color: Theme.lilac; text: row.Desc }
                }
            }
        }
    }
}
