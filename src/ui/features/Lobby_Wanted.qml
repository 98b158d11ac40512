import QtQuick

Popup {
    id: window

    title: term("Lobby_Wanted_Title")
    panelWidth: 1560
    panelHeight: 740
    onCloseClicked: context.Exit()

    Label {
        id: target
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
        width: 1300
        size: 40
        horizontalAlignment: Text.AlignHCenter
        text: term("Lobby_Wanted_On") + " 【" + context.WantedName + "】"
    }
    Row {
        id: levels
        anchors { horizontalCenter: parent.horizontalCenter; top: target.bottom; topMargin: 30 }
        spacing: 22

        Repeater {
            model: context.ItemWanted
            Card {
                id: level

                objectName: "level" + index
                width: 260
                height: 380
                selected: row.IsUse
                tint: row.IsEnoughAmount ? Theme.raised : Theme.well
                onClicked: row.ChoiceRewardLevel()

                Picture {
                    id: emblem
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
                    width: 150
                    height: 150
                    opacity: row.IsEnoughAmount ? 1 : 0.5
                    sprite: "Wanted_" + row.PostRewardLevel
                }
                Heading {
                    id: name
                    anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom; topMargin: 14 }
                    width: parent.width - 30
                    size: 40
                    text: term("Lobby_Wanted_Level" + row.PostRewardLevel)
                }
                IconValue {
                    id: price
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
                    icon: "UA06205"
                    size: 40
                    color: row.IsEnoughAmount ? Theme.cyan : Theme.coral
                    text: row.RewardAmount
                }
            }
        }
    }
    CurrencyChip {
        id: balance
        anchors { left: levels.left; bottom: parent.bottom; bottomMargin: 24 }
        width: 360
        icon: "UA06205"
        color: Theme.cyan
        text: context.Diamond
    }
    Button {
        id: post
        anchors { right: levels.right; bottom: parent.bottom; bottomMargin: 10 }
        width: 440
        height: 124
        tint: Theme.gold
        interactable: !!context.NowUseWanted
        text: term("Lobby_Wanted_Post")
        onClicked: context.PostReward()
    }
}
