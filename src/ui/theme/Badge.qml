// A small coral mark that asks for attention, with a count or a short word.
import QtQuick

Rectangle {
    property alias text: label.text

    width: Math.max(height, label.implicitWidth + 24)
    height: 46
    radius: height / 2
    color: Theme.coral
    border { width: 4; color: Theme.cream }

    Label { id: label; anchors.centerIn: parent; text: "!"; size: Theme.small; color: "white" }
}
