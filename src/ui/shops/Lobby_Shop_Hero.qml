// 1F: the heroes on offer, the chosen one turning on its stand. The abilities panel stands to the right.
import Vyperon
import QtQuick

WindowRoot {
    id: floor

    readonly property var hero: context.NowUseHero

    Backdrop { sprite: "shop_hall_hero" }
    Item {
        id: stage
        anchors { left: parent.left; right: parent.right; leftMargin: 300; rightMargin: 640 }
        anchors.verticalCenter: parent.verticalCenter
        height: 1080

        ShopCountDown { anchors.horizontalCenter: parent.horizontalCenter; y: 160; width: Math.min(parent.width - 20, 940) }
        CameraView {
            id: view
            anchors { horizontalCenter: parent.horizontalCenter }
            y: 270
            width: 760
            height: 470
            camera: "HeroPreviewCamera"

            MouseArea {
                objectName: "preview"
                anchors.fill: parent
                onPositionChanged: mouse => context.RotateHero(Math.max(0.001, mouse.x / width))
                onReleased: context.InitRotateHero()
                onClicked: context.Touch()
            }
        }
        Heading {
            anchors { left: view.left }
            y: 280
            width: 420
            horizontalAlignment: Text.AlignLeft
            size: Theme.title
            text: floor.hero ? floor.hero.Name : ""
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter }
            y: 800
            spacing: 24

            Repeater {
                model: context.ItemHero
                GoodsCard {
                    objectName: "hero" + index
                    width: 230
                    height: 250
                    level: row.ItemLightStar.count > 0 ? row.ItemLightStar.at(0).Nums : 1
                    icon: row.Icon
                    name: row.Name
                    price: row.Price
                    owned: row.IsBought
                    selected: row.IsSelecting
                    onClicked: row.Choose()

                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                        Repeater {
                            model: row.ItemLightStar.count > 0 ? row.ItemLightStar.at(0).Nums : 0
                            Picture { width: 36; height: 36; sprite: "Rank_Star" }
                        }
                    }
                }
            }
        }
        Label {
            anchors.centerIn: view
            visible: context.RequestType === "Fail" || (context.RequestType === "OK" && context.ItemHero.count === 0)
            size: Theme.body
            color: Theme.lilac
            text: term("Lobby_Shop_NoOffer")
        }
        Button {
            objectName: "buy"
            anchors { right: view.right }
            y: 640
            width: 300
            height: 104
            visible: floor.hero !== null
            interactable: !context.IsBought
            tint: context.IsBought ? Theme.grey : Theme.gold
            icon: context.IsBought ? "ui_check" : "UA06205"
            text: context.IsBought ? term("Lobby_Shop_Owned") : (floor.hero ? floor.hero.Price : "")
            onClicked: context.BuyHero()
        }
    }
    ShopGuide { hero: "Ember"; name: "Brann" }
}
