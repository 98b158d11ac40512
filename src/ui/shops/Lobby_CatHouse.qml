// The ticket shop: three packs and a cat.
import Vyperon
import QtQuick

Popup {
    id: window

    readonly property var packs: [
        { name: "Copper", price: context.CopperPrice, info: context.CopperInfo, bought: context.PurchasedCopper, tint: "#C7703A" },
        { name: "Silver", price: context.SilverPrice, info: context.SilverInfo, bought: context.PurchasedSilver, tint: "#8FA3C8" },
        { name: "Gold", price: context.GoldPrice, info: context.GoldInfo, bought: context.PurchasedGold, tint: "#E6A81E" }
    ]

    title: term("Lobby_CatHouse_001")
    panelWidth: 1500
    panelHeight: 780
    onCloseClicked: context.Exit()

    CatCharacter { x: -40; y: 330; Scene.name: "Cat" }
    Row {
        x: 250
        spacing: 26

        Repeater {
            model: window.packs
            Card {
                objectName: "pack" + modelData.name
                width: 300
                height: 470
                tint: modelData.tint
                selected: context.NowChooseTicket === modelData.name
                interactable: !modelData.bought
                onClicked: context[modelData.name]()

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 200; height: 200; sprite: "Icon_Ticket" }
                Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 240; width: 260; size: Theme.large; text: term("Lobby_CatHouse_" + modelData.name) }
                Paragraph { anchors.horizontalCenter: parent.horizontalCenter; y: 300; width: 260; height: 80; size: 28; fits: true; text: modelData.info }
                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                    width: 240
                    height: 60
                    radius: 30
                    color: Theme.ink

                    Heading { anchors.centerIn: parent; size: 32; text: modelData.price }
                }
            }
        }
    }
    Button {
        objectName: "buy"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 320
        height: 104
        tint: Theme.gold
        interactable: context.CanBuy
        text: term("Lobby_CatHouse_Buy")
        onClicked: context.Buy()
    }
}
