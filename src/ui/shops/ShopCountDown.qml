// The time left until the server changes a floor's offer, and the button that changes it now.
import QtQuick

Rectangle {
    id: strip

    implicitWidth: 940
    implicitHeight: 96
    radius: 48
    color: "#E0170F38"
    border { width: 4; color: Theme.raised }

    Picture { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 68; height: 68; sprite: "Icon_Time" }
    Label { x: 94; y: 6; width: 330; size: 28; color: Theme.lilac; text: term("Lobby_Shop_NextOffer") }
    Heading { x: 94; y: 40; size: 44; text: context.CountDownTime }
    ProgressBar {
        x: 330
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        height: 34
        tint: Theme.gold
        value: 1 - context.CountDown_SliderValue
    }
    Button {
        objectName: "refresh"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 270
        height: 76
        tint: Theme.sky
        icon: "ui_arrow"
        iconRotation: -90
        text: term("Lobby_Shop_Refresh")
        onClicked: context.Refresh()
    }
}
