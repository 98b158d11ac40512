// A knob on a track. Dragging writes `value` and raises moved().
import QtQuick

Item {
    id: slider

    property real from: 0
    property real to: 1
    property real value: 0
    property alias tint: track.tint
    readonly property real travel: width - knob.width
    readonly property string widgetType: "SliderWidget"

    signal moved

    function moveTo(x) {
        value = from + (to - from) * Math.max(0, Math.min(1, (x - knob.width / 2) / travel))
        moved()
    }

    implicitWidth: 520
    implicitHeight: 72

    ProgressBar {
        id: track
        anchors { left: parent.left; right: parent.right; margins: 14; verticalCenter: parent.verticalCenter }
        height: 34
        value: (slider.value - slider.from) / (slider.to - slider.from)
    }
    Keycap {
        id: knob
        x: track.ratio * slider.travel
        width: slider.height
        height: width
        radius: width / 2
        tint: Theme.cream
        sunk: area.pressed
    }
    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => slider.moveTo(mouse.x)
        onPositionChanged: mouse => slider.moveTo(mouse.x)
    }
}
