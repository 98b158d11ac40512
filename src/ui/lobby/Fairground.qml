// The lobby's scenery, with clouds and balloons adrift in it.
import QtQuick

Item {
    id: scenery

    property real seconds: 0

    anchors.fill: parent

    Ticker { running: scenery.visible; onTicked: elapsed => scenery.seconds += elapsed }
    Backdrop { sprite: "lobby_fairground" }
    Repeater {
        model: 3
        Picture {
            x: (index * 830 + 300 + scenery.seconds * (10 + 5 * index)) % (scenery.width + width) - width
            y: scenery.height * [0.42, 0.15, 0.3][index]
            width: 200 + 60 * index
            sprite: "lobby_cloud"
        }
    }
    Repeater {
        model: 2
        Picture {
            x: scenery.width * [0.15, 0.64][index]
            y: scenery.height * [0.26, 0.12][index] + 18 * Math.sin(scenery.seconds * 0.7 + 2 * index)
            width: [104, 74][index]
            height: width * 1.33
            sprite: "lobby_balloon"
        }
    }
}
