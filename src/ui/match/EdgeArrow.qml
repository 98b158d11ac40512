// At the edge of the screen, the way to the pot or to the best-placed rival when it is out of sight.
import QtQuick
import Vyperon

Item {
    width: 120
    height: 120

    Item {
        anchors.fill: parent
        Scene.name: "Pointer"
        Scene.active: false

        Picture { anchors.centerIn: parent; width: 96; height: 96; sprite: context.Icon }
        Picture {
            anchors { left: parent.right; verticalCenter: parent.verticalCenter; leftMargin: -22 }
            width: 56
            height: 56
            rotation: 90
            sprite: "ui_arrow"
            color: Theme.gold
        }
    }
}
