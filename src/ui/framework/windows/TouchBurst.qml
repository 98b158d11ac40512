// A ring and a few sparks that spread once from a touch.
import QtQuick

Item {
    id: burst

    property real spread: 0

    opacity: 1 - spread * spread * spread

    NumberAnimation on spread { to: 1; duration: 450; easing.type: Easing.OutQuad }

    Rectangle {
        anchors.centerIn: parent
        width: 30 + 110 * burst.spread
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 14 - 11 * burst.spread; color: Theme.cream }
    }
    Repeater {
        model: 6
        Picture {
            x: Math.cos(index * Math.PI / 3 + 0.4) * 100 * burst.spread - 18
            y: Math.sin(index * Math.PI / 3 + 0.4) * 100 * burst.spread - 18
            width: 36
            height: 36
            sprite: "ui_spark"
            color: index % 2 ? Theme.gold : Theme.cyan
        }
    }
}
