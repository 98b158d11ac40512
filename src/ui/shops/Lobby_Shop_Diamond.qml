// B2F: diamond packs for money and for rubies, and the chosen one on the counter.
import Vyperon
import QtQuick

WindowRoot {
    id: floor

    readonly property var goods: context.NowUseGoods
    readonly property bool forRubies: goods !== null && goods.FxColor === "Red"

    Backdrop { sprite: "shop_hall_diamond" }
    Item {
        anchors { left: parent.left; right: parent.right; leftMargin: 300; rightMargin: 20 }
        anchors.verticalCenter: parent.verticalCenter
        height: 1080

        Grid {
            x: 20
            y: 170
            columns: 4
            spacing: 20

            Repeater {
                model: context.ItemGoods
                Card {
                    id: pack

                    readonly property bool ruby: row.FxColor === "Red"

                    objectName: "pack" + index
                    width: 250
                    height: 330
                    tint: ruby ? "#8E2A6E" : "#2E4FA8"
                    selected: row.IsChoose
                    onClicked: row.Choose()

                    Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -10; width: 240; height: 240; visible: pack.selected }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 26
                        width: 170
                        height: 150
                        fillMode: Image.PreserveAspectFit
                        sprite: pack.ruby ? "UA06205" : row.ID
                    }
                    Rectangle {
                        visible: row.RewardPlus !== ""
                        anchors { right: parent.right; top: parent.top; margins: 8 }
                        width: plus.implicitWidth + 24
                        height: 48
                        radius: 24
                        rotation: 8
                        color: Theme.coral
                        border { width: 3; color: Theme.ink }

                        Heading { id: plus; anchors.centerIn: parent; size: 28; text: row.RewardPlus }
                    }
                    IconValue { anchors.horizontalCenter: parent.horizontalCenter; y: 186; icon: "UA06205"; size: 40; color: Theme.cyan; text: row.RewardTotal }
                    Rectangle {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                        width: parent.width - 36
                        height: 60
                        radius: 30
                        color: Theme.ink

                        IconValue {
                            anchors.centerIn: parent
                            icon: pack.ruby ? "UA06206" : ""
                            size: 32
                            color: pack.ruby ? "#FF9AD0" : Theme.cream
                            text: row.CostInfo
                        }
                    }
                }
            }
        }
        Plate {
            id: counter
            anchors { right: parent.right }
            y: 170
            width: Math.min(parent.width - 1110, 500)
            height: 680
            visible: floor.goods !== null
            Scene.name: "BuyInfo"
            onStateChanged: if (state === "Action") counterPop.restart()

            Pop { id: counterPop; item: counter; swell: 1.03 }

            Rays { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 320; height: 320; color: floor.forRubies ? "#80F0479B" : "#804FD8FF" }
            Picture {
                id: shownGoods
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                width: 240
                height: 240
                fillMode: Image.PreserveAspectFit
                sprite: floor.goods ? (floor.forRubies ? "UA06205" : floor.goods.ID) : ""
                Scene.name: "MainGoods"
                onStateChanged: if (state === "Switch") goodsPop.restart()

                Pop { id: goodsPop; item: shownGoods; swell: 1.12 }
            }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 300; size: Theme.title; color: Theme.cyan; text: context.Reward }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 372; visible: context.RewardPlus !== ""; size: Theme.large; color: Theme.gold; text: context.RewardPlus + " " + term("Lobby_Shop_Bonus") }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 440
                width: parent.width - 60
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                size: 28
                color: Theme.lilac
                text: floor.forRubies ? term("Lobby_Shop_RubyPack")
                                      : context.CanBuy ? term("Lobby_Shop_CashPack") : term("Lobby_Shop_CashPackElsewhere")
            }
            Button {
                objectName: "buy"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
                width: parent.width - 80
                height: 104
                tint: Theme.gold
                icon: floor.forRubies ? "UA06206" : ""
                text: context.Cost
                interactable: context.CanBuy
                onClicked: context.BuyGoods()
            }
        }
    }
    ShopGuide { hero: "Finn"; name: "Ossie" }
}
