// One snake's place in the live ranking: its medal or place, face, name, diamonds and, for the leader, the pot.
import QtQuick

Item {
    id: card

    property var entry
    property bool mirrored: false
    property string currencyIcon: "UA06205"
    readonly property bool known: !!entry && entry.Name !== ""

    width: 560
    height: 150
    opacity: known ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.popMs } }

    Plate {
        anchors { fill: parent; topMargin: 14; bottomMargin: 14 }
        anchors.leftMargin: card.mirrored ? 0 : 60
        anchors.rightMargin: card.mirrored ? 60 : 0
        radius: 36
        tint: Theme.well
        rim: card.known && card.entry.Type === "Me" ? Theme.gold : Theme.rim
        opacity: 0.92
    }
    Portrait {
        id: face
        width: 150
        x: card.mirrored ? card.width - width : 0
        sprite: card.known ? card.entry.Avatar : ""
        tint: card.known && card.entry.Type === "Me" ? Theme.gold : Theme.raised
    }
    Picture {
        anchors { horizontalCenter: face.horizontalCenter; top: face.bottom; topMargin: -58 }
        width: 74
        height: 74
        visible: card.known && card.entry.IsTopThree
        sprite: card.known && card.entry.Rank >= 1 && card.entry.Rank <= 3 ? "Rank_" + card.entry.Rank : ""
    }
    Heading {
        anchors { horizontalCenter: face.horizontalCenter; top: face.bottom; topMargin: -46 }
        visible: card.known && !card.entry.IsTopThree
        size: 36
        text: card.known ? card.entry.RankInfo : ""
    }
    Column {
        x: card.mirrored ? 30 : 172
        width: card.width - 210
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            width: parent.width
            size: 30
            horizontalAlignment: card.mirrored ? Text.AlignRight : Text.AlignLeft
            color: Theme.lilac
            text: card.known ? card.entry.Name : ""
        }
        Row {
            anchors.right: card.mirrored ? parent.right : undefined
            spacing: 14
            layoutDirection: card.mirrored ? Qt.RightToLeft : Qt.LeftToRight

            IconValue {
                icon: card.currencyIcon
                size: 44
                color: Theme.cream
                text: card.known ? card.entry.CurrencyNumsString : ""
            }
            IconValue {
                visible: card.known && card.entry.Rank === 1 && card.entry.CentralPoolNums !== "+0"
                icon: "U006"
                size: 30
                color: Theme.gold
                text: card.known ? card.entry.CentralPoolNums : ""
            }
        }
    }
}
