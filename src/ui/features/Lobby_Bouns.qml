import QtQuick

Popup {
    id: window

    readonly property var icons: ({ Daily: "Icon_Sun", Night: "Icon_Moon", Ticket: "V001", Activity: "Icon_Event", Activity2: "Icon_Gift" })

    title: term("Lobby_Self_Rewards")
    panelWidth: 1400
    panelHeight: rows.height + 128
    onCloseClicked: context.Exit()

    // Over the panel's close button.
    Item { id: closeSpot; x: parent.width - 26; y: -110; width: 96; height: 96; TipAnchor { tip: "Lobby_004" } }
    Column {
        id: rows
        spacing: 12

        Repeater {
            model: context.ItemReward
            ListRow {
                id: reward

                readonly property string status: row.ReceiveStatus
                readonly property bool lacksPass: status === "CantReceive"

                objectName: row.Type
                width: 1312
                height: 146
                visible: row.CanUse
                selected: status === "UnReceive"

                Picture { x: 24; y: 14; width: 114; height: 114; sprite: window.icons[row.Type] }
                Heading { x: 156; y: 14; text: term("Lobby_Bouns_" + row.Type) }
                RichLabel {
                    x: 162
                    y: 78
                    width: 580
                    size: 28
                    color: Theme.lilac
                    markup: row.Info || row.TimeInfo || term("Lobby_Bouns_OnceADay")
                }
                Row {
                    anchors { right: parent.right; rightMargin: 340; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
                    spacing: 10

                    IconValue { visible: row.Diamond !== ""; icon: "UA06205"; size: 52; color: Theme.cyan; text: row.Diamond }
                    Repeater {
                        model: row.ItemReward
                        Picture {
                            width: 112
                            height: 112
                            sprite: row.BG

                            Picture { anchors { fill: parent; margins: 12 } sprite: row.Icon }
                            Heading { anchors { right: parent.right; bottom: parent.bottom } size: 30; text: row.NumInfo }
                        }
                    }
                }
                Button {
                    id: claim
                    anchors { right: parent.right; rightMargin: 24 }
                    y: 20
                    width: 290
                    height: 102
                    visible: reward.selected || reward.lacksPass
                    tint: reward.selected ? Theme.gold : Theme.sky
                    text: term(reward.selected ? "Lobby_Bouns_Claim" : "Lobby_Bouns_GetPass")
                    onClicked: reward.selected ? row.ReceiveReward() : row.BuyTicket()

                    TipAnchor { tip: row.Type === "Daily" ? "Lobby_002" : ""; keepClear: [closeSpot] }
                }
                IconValue {
                    id: verdict
                    anchors.centerIn: claim
                    visible: !claim.visible
                    icon: reward.status === "Received" ? "ui_check" : "Icon_Time"
                    color: reward.status === "Received" ? Theme.mint : Theme.lilac
                    text: term(reward.status === "Received" ? "Lobby_Bouns_Claimed" : "Lobby_Bouns_NotNow")
                }
            }
        }
    }
}
