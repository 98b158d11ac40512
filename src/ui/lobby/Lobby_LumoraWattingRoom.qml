import QtQuick
import Vyperon

WaitingRoomFrame {
    id: window

    readonly property var room: context.ItemRoom.at(0)

    component PartnerSeat: Seat {
        objectName: own ? "ownSeat" : "seat" + index
        among: context.ItemPlayerMe.count + context.ItemEnemy.count
        taken: row.Type !== "NotJoin"
        own: row.Type === "Me"
        ready: row.IsReady
        name: row.Name
        face: row.HeroSkinIcon
        currency: "UA06206"
        amount: row.CurrencyNums
        // The own seat shows what the player holds, the others what they put in.
        amountNote: own ? term("Lobby_LumoraWattingRoom_Held") : term("Lobby_LumoraWattingRoom_Stake")

        Item { x: parent.width / 2; y: parent.height * 0.32; Scene.name: "EmoticonPlace" }
    }

    title: term("Lobby_Self_025")
    currency: "UA06206"
    pool: room.TotalCurrencyNumsInfo
    seconds: context.TimeInfo
    people: room.PeopleNumsInfo
    readyShare: context.FastStartNumPer
    isReady: context.IsReady
    onExitClicked: context.Exit()
    onReadyClicked: context.Ready()

    Item { Scene.name: "Grid_Me"; Repeater { model: context.ItemPlayerMe; PartnerSeat {} } }
    Item {
        Scene.name: "Grid_Enemy"

        Repeater {
            model: context.ItemEnemy
            PartnerSeat {
                readonly property int place: index + context.ItemPlayerMe.count
                x: place % columns * width
                y: Math.floor(place / columns) * height
            }
        }
    }
    Plate {
        anchors { right: emoticons.left; verticalCenter: emoticons.verticalCenter; rightMargin: 10 }
        width: choices.width + 40
        height: 160
        tint: Theme.well
        transformOrigin: Item.Right
        scale: context.IsShowExpressionWindow ? 1 : 0
        visible: scale > 0

        Behavior on scale { NumberAnimation { duration: 150 } }

        Row {
            id: choices
            anchors.centerIn: parent
            Scene.name: "Grid_Expression"

            Repeater {
                model: context.ItemExpression
                Tappable {
                    readonly property bool previewed: row.Type === "Selecting"
                    objectName: "emoticon" + index
                    width: 136
                    height: 136
                    onClicked: previewed ? row.Select() : row.Preview()

                    Item { anchors.centerIn: parent; Scene.name: "Group - Expression" }
                    Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -44; visible: parent.previewed; text: term("Lobby_WattingRoom_Send") }
                }
            }
        }
    }
    RoundButton {
        id: emoticons
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -20; bottomMargin: -20 }
        width: 132
        iconSize: 104
        icon: "U09002"
        interactable: context.CanUseExpressionWindow
        onClicked: context.ExpressionWindow()
    }
}
