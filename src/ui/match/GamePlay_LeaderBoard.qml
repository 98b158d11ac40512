// The result board: the own place with the diamonds and the pot counting up, and three others of the top four.
import QtQuick

Popup {
    id: window

    readonly property var medals: ({ First: "Rank_1", Second: "Rank_2", Third: "Rank_3", Other: "Rank_Star" })
    readonly property string currencyIcon: context.JoinRoomType === "Lumora" ? "UA06206" : "UA06205"

    title: term("GamePlay_LeaderBoard_003")
    closable: false
    panelWidth: 1500
    panelHeight: 800

    Item {
        id: mine
        width: 560
        height: parent.height - 130

        Rays { anchors.centerIn: medal; width: 560; height: width; opacity: 0.35; color: Theme.gold; visible: context.RankType !== "Other" }
        Picture { id: medal; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 200; height: width; sprite: window.medals[context.RankType] ?? "" }
        Heading { anchors.centerIn: medal; visible: context.RankType === "Other"; size: 60; color: Theme.ink; outlineColor: Theme.cream; text: context.Rank }
        Portrait { anchors.horizontalCenter: parent.horizontalCenter; y: 230; width: 170; sprite: context.Avatar; tint: Theme.gold }
        IconValue { anchors.horizontalCenter: parent.horizontalCenter; y: 420; size: 64; icon: window.currencyIcon; text: context.Currency }
        IconValue {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 520
            visible: context.HaveCurrencyType === "MyAndCenter"
            size: 44
            color: Theme.gold
            icon: "U006"
            text: "+" + context.CentralCurrency
        }
    }
    Well {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 130 }
        width: 820

        Column {
            anchors { fill: parent; margins: 14 }
            spacing: 12

            Repeater {
                model: context.ItemOtherPlayer
                ListRow {
                    width: parent.width
                    height: 140

                    Picture { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 100; height: width; sprite: window.medals[row.RankType] ?? "" }
                    Portrait { id: face; x: 130; anchors.verticalCenter: parent.verticalCenter; width: 110; sprite: row.Avatar }
                    Label { anchors { left: face.right; leftMargin: 18; right: amounts.left; verticalCenter: parent.verticalCenter } size: 34; text: row.Name }
                    Column {
                        id: amounts
                        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                        IconValue { size: 38; icon: window.currencyIcon; text: row.Currency }
                        IconValue { visible: row.HaveCurrencyType === "MyAndCenter"; size: 28; color: Theme.gold; icon: "U006"; text: row.CentralCurrency }
                    }
                }
            }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 30

        Button { objectName: "back"; width: 380; height: 108; tint: Theme.coral; text: context.BackLobbyRemainInfo; onClicked: context.BackLobby() }
        Button { objectName: "continue"; width: 360; height: 108; tint: Theme.gold; text: term("GamePlay_Settlement_004"); onClicked: context.ContinueGame() }
    }
}
