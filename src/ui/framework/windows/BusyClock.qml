// A toy clock whose hands race while it is visible.
import QtQuick

Item {
    id: clock

    property real turn: 0

    width: 220
    height: 220
    rotation: 5 * Math.sin(turn * Math.PI / 30)

    NumberAnimation on turn { from: 0; to: 360; duration: 6000; loops: Animation.Infinite; running: clock.visible }

    Picture { anchors.centerIn: parent; width: 560; height: 560; sprite: "ui_glow"; color: Theme.ink }
    Picture { anchors.fill: parent; sprite: "busy_clock" }
    Repeater {
        model: [{ length: 40, speed: 1, color: Theme.night }, { length: 56, speed: 6, color: Theme.coral }]
        Item {
            x: 110
            y: 120
            rotation: clock.turn * modelData.speed

            Rectangle { x: -6; y: 6 - height; width: 12; height: modelData.length; radius: 6; color: modelData.color }
        }
    }
}
