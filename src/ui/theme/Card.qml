// A raised tile that can be chosen.
import QtQuick

Tappable {
    id: card

    property bool selected: false
    property color tint: Theme.raised
    property real radius: 28

    implicitWidth: 260
    implicitHeight: 320
    scale: pressed ? 1 - 10 / width : 1

    Behavior on scale { NumberAnimation { duration: 60 } }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: Qt.darker(card.tint, 1.5)
        border { width: 4; color: Theme.ink }

        Rectangle {
            anchors { fill: parent; margins: 4; bottomMargin: card.selected ? 4 : 11 }
            radius: card.radius - 4
            border { width: card.selected ? 7 : 3; color: card.selected ? Theme.gold : Qt.lighter(card.tint, 1.35) }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(card.tint, 1.18) }
                GradientStop { position: 1; color: card.tint }
            }
        }
    }
}
