import QtQuick

Popup {
    id: window

    readonly property var prices: [context.Price01, context.Price02, context.Price03, context.Price04, context.Price05]

    title: term("Lobby_Self_001")
    panelWidth: 1660
    panelHeight: 830
    panelDrop: 76
    onCloseClicked: context.Exit()

    Row {
        spacing: 18

        Repeater {
            model: 5
            Card {
                objectName: "price" + index
                width: 300
                height: 200
                tint: selected ? Stages.tints[index] : Theme.raised
                selected: index === context.ChoosePriceIndex
                interactable: window.prices[index] !== ""
                onClicked: context.ChoosePrice(index)

                Picture { x: 75; y: 2; width: 150; height: 140; sprite: ["U001", "U002", "U003", "U004", "U005"][index] }
                Heading { y: 116; width: 300; size: 56; text: window.prices[index] }
            }
        }
    }
    Well {
        id: rooms
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; topMargin: 222 }
        width: 936

        Row {
            x: 28
            y: 16
            spacing: 40

            IconValue { icon: "Icon_Player"; size: 30; text: term("Lobby_PriceRoom_Waiting") + " " + context.QueueAmount }
            IconValue { icon: "Icon_Swords"; size: 30; text: term("Lobby_PriceRoom_Fighting") + " " + context.FightingAmount }
        }
        Label { anchors { right: parent.right; rightMargin: 32 } y: 22; width: 280; horizontalAlignment: Text.AlignRight; size: 28; color: Theme.lilac; text: context.RegionID }
        ScrollList {
            anchors { fill: parent; margins: 18; topMargin: 76; rightMargin: 6 }
            model: context.ItemQueueRoom
            emptyText: term("Lobby_PriceRoom_NoRooms")
            delegate: ListRow {
                Heading { x: 28; height: 110; text: row.RoomNumber }
                IconValue { x: 280; height: 110; icon: "Icon_Player"; text: row.PlayerCurInfo }
                IconValue { x: 420; height: 110; icon: "Icon_Time"; text: row.TimeInfo + term("Lobby_PriceRoom_Seconds") }
                Button {
                    objectName: "join" + index
                    anchors { right: parent.right; rightMargin: 18 }
                    y: 14
                    width: 220
                    height: 86
                    tint: Theme.mint
                    text: term("Lobby_PriceRoom_Join")
                    onClicked: row.JoinRoom()
                }
            }
        }
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; topMargin: 222 }
        width: 618
        height: 324
        radius: 16
        color: Theme.cream
        border { width: 4; color: Theme.ink }

        Picture { anchors { fill: parent; margins: 10 } fillMode: Image.PreserveAspectCrop; sprite: Stages.pictures[context.ChoosePriceIndex] ?? "" }
        SnakeCharacter { x: 330; y: 80; size: 190; animation: "Crawl"; beads: 14 }
        Heading { id: stage; x: 20; y: 20; width: parent.width - 40; size: Theme.title; text: context.StageName }
        Rectangle {
            anchors { fill: parent; margins: 10; topMargin: parent.height - 70 }
            color: "#D0170F38"

            RichLabel { id: fee; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; size: 32; markup: context.PriceName }
        }
    }
    Button {
        id: quickJoin
        anchors { right: parent.right; bottom: parent.bottom }
        width: 618
        height: 138
        tint: Theme.gold
        interactable: context.IsCanUseGerneralQueue
        text: term("Lobby_PriceRoom_QuickJoin")
        onClicked: context.GeneralQueue()

        TipAnchor { tip: "Lobby_006"; keepClear: [rooms] }
    }
}
