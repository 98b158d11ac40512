// A big word that drops onto the middle of the screen at the end of a match.
import QtQuick

WindowRoot {
    id: banner

    property string text
    property color glow: Theme.gold

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.5 }
    Rays {
        anchors.centerIn: parent
        width: 1300
        height: width
        color: banner.glow
        opacity: 0.55
    }
    Ribbon {
        id: ribbon
        anchors.centerIn: parent
        maximumWidth: 1400
        scale: banner.shown ? 1.6 : 3
        Behavior on scale { NumberAnimation { duration: 360; easing.type: Easing.OutBack } }
        text: banner.text
    }
}
