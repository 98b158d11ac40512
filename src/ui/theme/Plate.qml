// The violet surface with a lighter rim that panels are made of.
import QtQuick

Rectangle {
    id: plate

    property color tint: Theme.violet
    property color rim: Theme.rim

    radius: 44
    color: "transparent"
    border { width: 6; color: Theme.ink }

    Rectangle {
        anchors { fill: parent; margins: 5 }
        radius: plate.radius - 5
        border { width: 6; color: plate.rim }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(plate.tint, 1.25) }
            GradientStop { position: 1; color: plate.tint }
        }
    }
}
