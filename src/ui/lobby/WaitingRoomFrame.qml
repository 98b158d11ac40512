// What both waiting rooms show around their seats: title, exit, pot, count-down and the ready button.
import QtQuick
import Vyperon

WindowRoot {
    id: frame

    property alias title: ribbon.text
    property alias currency: prize.sprite
    property alias pool: pot.text
    property alias seconds: countDown.text
    property alias readyShare: readyBar.value
    property alias people: people.text
    property bool isReady
    default property alias seats: hall.data

    signal exitClicked
    signal readyClicked

    data: [
        Button {
            id: exit
            x: 40
            y: 34
            width: 250
            height: 96
            tint: Theme.coral
            interactable: context.CanUseExit
            icon: interactable ? "ui_arrow" : "ui_lock"
            iconRotation: interactable ? 180 : 0
            iconSize: 44
            text: term("Lobby_WattingRoom_Leave")
            onClicked: frame.exitClicked()
        },
        Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 26 },
        Row {
            id: headCount
            anchors { right: parent.right; rightMargin: 50; verticalCenter: exit.verticalCenter }
            spacing: 30

            IconValue { id: people; icon: "Icon_Player"; size: Theme.large }
            Heading { id: roomNumber; color: Theme.lilac; text: context.RoomID }
        },
        Item {
            anchors { centerIn: parent; verticalCenterOffset: 66 }
            width: 1840
            height: 860

            Plate {
                width: 1350
                height: parent.height

                Item { id: hall; anchors { fill: parent; margins: 34 } }
            }
            Plate {
                anchors.right: parent.right
                width: 466
                height: parent.height

                Rays { x: 43; y: 10; width: 380; height: 380; color: "#A0FFC53D" }
                Heading { y: 26; width: parent.width; color: Theme.gold; text: term("Lobby_WattingRoom_Pot") }
                Picture { id: prize; x: 128; y: 86; width: 210; height: 210 }
                Heading { id: pot; x: 30; y: 280; width: 406; size: 80 }
                Well {
                    id: clock
                    x: 30
                    y: 400
                    width: 406
                    height: 180

                    Label { x: 26; y: 22; width: 220; height: 80; color: Theme.lilac; text: term("Lobby_WattingRoom_StartsIn") }
                    Heading { id: countDown; x: 240; y: 4; width: 150; size: 90; color: context.Time <= 4 ? Theme.coral : Theme.cream }
                    ProgressBar { x: 20; y: 122; width: 366; height: 36; value: 1; tint: Theme.cyan; Scene.name: "TimeSlider" }
                }
                ProgressBar {
                    id: readyBar
                    x: 30
                    y: 606
                    width: 406
                    height: 58
                    text: term("Lobby_WattingRoom_ReadyCount") + " " + context.FastStartNums + " / " + context.FastStartMax

                    TipAnchor { tip: "Lobby_WattingRoom_002"; keepClear: [headCount, clock] }
                }
                Button {
                    id: ready
                    x: 30
                    y: 690
                    width: 406
                    height: 136
                    tint: frame.isReady ? Theme.sky : Theme.gold
                    text: term(frame.isReady ? "Lobby_WattingRoom_NotReady" : "Lobby_WattingRoom_Ready")
                    onClicked: frame.readyClicked()

                    TipAnchor { tip: "Lobby_WattingRoom_001"; keepClear: [headCount, clock, readyBar] }
                }
            }
        }
    ]
}
