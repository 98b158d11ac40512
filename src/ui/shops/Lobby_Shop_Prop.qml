// B1F: the props and pieces of equipment on offer, and the chosen one in detail.
import Vyperon
import QtQuick

WindowRoot {
    id: floor

    readonly property var good: context.NowUseProp
    readonly property int levels: context.ItemPropInfoStar.count

    Backdrop { sprite: "shop_hall_prop" }
    Item {
        anchors { left: parent.left; right: parent.right; leftMargin: 300; rightMargin: 20 }
        anchors.verticalCenter: parent.verticalCenter
        height: 1080

        ShopCountDown { id: clock; x: 20; y: 160; width: 940 }
        Grid {
            x: 20
            y: 290
            columns: 3
            spacing: 22

            Repeater {
                model: context.ItemProp
                GoodsCard {
                    objectName: row.ID
                    width: 300
                    height: 330
                    level: row.Rarity === "Level_3" ? 4 : row.Rarity === "Level_2" ? 2 : 1
                    icon: row.Icon
                    name: row.Name
                    price: row.Price
                    owned: row.IsBought
                    selected: row.IsSelecting
                    onClicked: row.Choose()
                }
            }
        }
        Label {
            x: 20
            y: 600
            width: 940
            horizontalAlignment: Text.AlignHCenter
            visible: context.RequestType === "Fail"
            color: Theme.lilac
            text: term("Lobby_Shop_NoOffer")
        }
        Plate {
            id: detail
            anchors { right: parent.right }
            y: 160
            width: Math.min(parent.width - 1000, 620)
            height: 720
            visible: floor.good !== null
            Scene.name: "ItemInfoPanel"
            onStateChanged: if (state === "Open") detailPop.restart()

            Pop { id: detailPop; item: detail; swell: 1.03 }

            GoodsCard {
                id: shownGood
                anchors.horizontalCenter: parent.horizontalCenter
                y: 28
                width: 300
                height: 300
                interactable: false
                level: context.Rarity === "Level_3" ? 4 : context.Rarity === "Level_2" ? 2 : 1
                icon: context.Icon
                name: ""
                price: ""
                owned: false
                opacity: 1
                Scene.name: "MainGoods"
                onStateChanged: if (state === "Switch") goodPop.restart()

                Pop { id: goodPop; item: shownGood }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter }
                y: 338
                spacing: 4
                Repeater { model: floor.levels; Picture { width: 48; height: 48; sprite: "Rank_Star" } }
            }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 390; width: parent.width - 120; size: Theme.large; text: context.PropName }
            RoundButton {
                anchors { right: parent.right; rightMargin: 24 }
                y: 390
                width: 64
                height: 64
                icon: "ui_info"
                Scene.name: "ItemInfo"
                Scene.components: [{ type: "UIInfoWindowUser" }]
            }
            Paragraph {
                anchors { horizontalCenter: parent.horizontalCenter }
                y: 454
                width: parent.width - 60
                height: 120
                size: 30
                fits: true
                color: Theme.lilac
                text: context.PropDesc
            }
            Button {
                objectName: "buy"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
                width: 340
                height: 104
                interactable: !context.IsBought
                tint: context.IsBought ? Theme.grey : Theme.gold
                icon: context.IsBought ? "ui_check" : "UA06205"
                text: context.IsBought ? term("Lobby_Shop_Owned") : (floor.good ? floor.good.Price : "")
                onClicked: context.BuyProp()
            }
        }
    }
    ShopGuide { hero: "Mochi"; name: "Tilda" }
}
