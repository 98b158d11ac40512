// A sunken area inside a panel, behind a list or a text.
import QtQuick

Rectangle {
    radius: Math.min(28, height / 2)
    color: Theme.well
    border { width: 3; color: Qt.darker(Theme.well, 1.35) }
}
