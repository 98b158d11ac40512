// The glossy face and darker lip that buttons share. Children sit on the face and sink with it.
import QtQuick

Rectangle {
    id: keycap

    property color tint: Theme.sky
    property bool sunk: false
    readonly property real lip: Math.min(12, Math.round(height * 0.11))
    default property alias content: face.data

    radius: Math.min(30, height * 0.3)
    color: Qt.tint(Qt.darker(tint, 1.5), "#28400060")
    border { width: 4; color: Theme.ink }

    Rectangle {
        id: face
        x: 4
        y: keycap.sunk ? 2 + keycap.lip : 4
        width: keycap.width - 8
        height: keycap.height - 8 - keycap.lip
        radius: keycap.radius - 4
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(keycap.tint, "#48FFFFFF") }
            GradientStop { position: 0.55; color: keycap.tint }
            GradientStop { position: 1; color: Qt.darker(keycap.tint, 1.1) }
        }
        Behavior on y { NumberAnimation { duration: 50 } }

        Rectangle {
            x: Math.max(10, face.radius * 0.5)
            y: 6
            width: face.width - 2 * x
            height: face.height * 0.3
            radius: Math.min(height / 2, face.radius)
            color: "#38FFFFFF"
        }
    }
}
