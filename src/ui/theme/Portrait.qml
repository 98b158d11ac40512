// A hero's face in a round frame.
import QtQuick

Rectangle {
    id: portrait

    property alias sprite: face.sprite
    property color tint: Theme.well

    height: width
    radius: width / 2
    color: Theme.cream
    border { width: 4; color: Theme.ink }

    Rectangle { anchors { fill: parent; margins: 9 } radius: width / 2; color: portrait.tint }
    Picture { id: face; anchors { fill: parent; margins: -0.04 * portrait.width; bottomMargin: 0.02 * portrait.width } }
}
