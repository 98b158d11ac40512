// One way back into the arena: a big button with what it costs.
import QtQuick

Card {
    id: choice

    property string caption
    property string icon
    property string price

    width: 360
    height: 300
    tint: Theme.raised

    Heading { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 } width: parent.width - 40; size: 38; text: choice.caption }
    Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 } width: 120; height: width; sprite: choice.icon }
    Keycap {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: parent.width - 60
        height: 84
        tint: Theme.mint
        sunk: choice.pressed

        Heading { anchors.centerIn: parent; width: parent.width - 30; size: 42; text: choice.price }
    }
}
