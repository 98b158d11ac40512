// A spark that swells and fades, over and over. `lag` sets sparks apart, in milliseconds.
import QtQuick

Picture {
    id: spark

    property int lag: 0

    width: 64
    height: width
    sprite: "ui_spark"
    scale: 0

    SequentialAnimation on scale {
        running: spark.visible
        loops: Animation.Infinite
        PauseAnimation { duration: spark.lag % 700 }
        NumberAnimation { to: 1; duration: 450; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 650; easing.type: Easing.InQuad }
    }
}
