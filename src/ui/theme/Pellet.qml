// A glowing pellet of food, as illustrations show it. `tone` picks one of its colours.
import QtQuick

Item {
    id: pellet

    property int tone: 0
    readonly property color color: [Theme.gold, Theme.cyan, "#FF7DB8", Theme.mint][tone % 4]

    width: 44
    height: width

    Picture { anchors { fill: parent; margins: -pellet.width * 0.6 } sprite: "ui_glow"; color: pellet.color }
    Picture { anchors.fill: parent; sprite: "snake_bead"; color: pellet.color }
}
