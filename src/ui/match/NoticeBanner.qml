// The plate behind one notice of the match.
import QtQuick

Item {
    implicitWidth: 1000
    implicitHeight: 96

    Plate { anchors { fill: parent; margins: 4 } rim: Theme.gold }
}
