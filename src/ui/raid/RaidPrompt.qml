// A word over the own snake at the start of a fight.
import QtQuick

Item {
    property alias text: words.text

    width: 520
    height: 110

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(520, words.implicitWidth + 60)
        height: 84
        radius: 42
        color: Theme.cream
        border { width: 6; color: Theme.ink }

        Label { id: words; anchors.centerIn: parent; size: 36; color: Theme.night }
    }
}
