// A glossy bar filled to `value`, which is held between 0 and 1, with an optional text on it.
import QtQuick

Rectangle {
    id: bar

    property real value: 0
    property color tint: Theme.mint
    property alias text: caption.text
    readonly property real ratio: Math.max(0, Math.min(1, value || 0))
    readonly property string widgetType: "SliderWidget"

    implicitWidth: 600
    implicitHeight: 44
    radius: height / 2
    color: Theme.well
    border { width: 4; color: Theme.ink }

    Rectangle {
        id: fill
        x: 4
        y: 4
        width: Math.max(height, (bar.width - 8) * bar.ratio)
        height: bar.height - 8
        radius: height / 2
        visible: bar.ratio > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(bar.tint, "#50FFFFFF") }
            GradientStop { position: 1; color: Qt.darker(bar.tint, 1.2) }
        }

        Rectangle {
            x: parent.radius * 0.7
            y: parent.height * 0.14
            width: parent.width - 2 * x
            height: parent.height * 0.24
            radius: height / 2
            color: "#60FFFFFF"
        }
    }
    Heading { id: caption; anchors.centerIn: parent; visible: text !== ""; size: Math.max(Theme.small, bar.height * 0.6) }
}
