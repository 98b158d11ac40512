// Over an artillery: its lives as hearts, and how long it has been held.
import QtQuick
import Vyperon

Item {
    width: 300
    height: 130

    Item {
        anchors.fill: parent
        Scene.name: "Board"
        Scene.components: [{ type: "ArtilleryHeadUI", LoveList: ["Hearts/Heart0", "Hearts/Heart1", "Hearts/Heart2"],
                             OccupiedSlider: "Hold" }]

        Row {
            Scene.name: "Hearts"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Repeater {
                model: 3
                Item {
                    width: 72
                    height: 72

                    Picture { anchors.fill: parent; sprite: "ui_heart"; color: Theme.ink; opacity: 0.45 }
                    Item {
                        anchors.fill: parent
                        Scene.name: "Heart" + index
                        Scene.components: [{ type: "CanvasGroup" }]

                        Picture { anchors.fill: parent; sprite: "ui_heart" }
                    }
                }
            }
        }
        ProgressBar {
            Scene.name: "Hold"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 260
            height: 40
            tint: Theme.mint
        }
    }
}
