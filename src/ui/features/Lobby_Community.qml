import QtQuick

Popup {
    id: window

    readonly property var lists: ({
        Wanted: { rows: context.ItemWantedList, empty: "Lobby_Community_NoWanted", shown: context.IsHaveWantedList },
        Reward: { rows: context.ItemRewardList, empty: "Lobby_Community_NoReward", shown: context.IsHaveRewardList },
        Revenge: { rows: context.ItemRevengeList, empty: "Lobby_Community_NoRevenge", shown: context.IsHaveRevengeList },
        Attention: { rows: context.ItemAttentionList, empty: "Lobby_Community_NoAttention", shown: context.IsHaveAttentionList }
    })
    readonly property var list: lists[context.Tag] ?? lists.Attention
    readonly property var tabs: {
        const all = []
        for (const strip of [context.ItemTopTag, context.ItemBottomTag])
            for (let i = 0; i < strip.count; ++i)
                all.push(strip.at(i))
        return all
    }

    title: term("Lobby_Self_Friends")
    panelWidth: 1440
    panelHeight: 900
    onCloseClicked: context.Exit()

    TabBar {
        id: strip
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, window.tabs.length * 300)
        visible: window.tabs.length > 1
        titles: window.tabs.map(tab => tab.Name)
        currentIndex: Math.max(0, window.tabs.findIndex(tab => tab.IsUsing))
        onChosen: index => window.tabs[index].UseTag()
    }
    Heading {
        id: caption
        anchors { left: parent.left; leftMargin: 12; top: parent.top }
        visible: !strip.visible
        size: 40
        color: Theme.lilac
        text: window.tabs.length > 0 ? window.tabs[0].Name : ""
    }
    Row {
        id: wanted
        anchors { right: parent.right; rightMargin: 12; verticalCenter: caption.verticalCenter }
        visible: context.Tag === "Wanted"
        spacing: 30

        IconValue { icon: "UA06205"; size: 40; color: Theme.cyan; text: context.WhoPostMeRewardTotal }
        Heading { size: 40; text: term("Lobby_Community_Level") + " " + context.WantedLevel }
    }
    Well {
        anchors { fill: parent; topMargin: (strip.visible ? strip.height : caption.height) + 20 }

        ScrollList {
            id: people
            anchors { fill: parent; margins: 18; rightMargin: 4 }
            model: window.list.rows
            emptyText: term(window.list.empty)
            delegate: ListRow {
                objectName: "person" + index
                height: 150
                interactable: true
                onClicked: row.ShowInfo()

                Portrait { id: face; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 116; sprite: row.Avatar ?? ""; tint: Theme.raised }
                Heading { id: name; x: 166; y: 22; width: 700; size: 44; horizontalAlignment: Text.AlignLeft; text: row.Name }
                Label { id: when; x: 168; y: 86; width: 760; size: 28; color: Theme.lilac; text: row.TimeInfo ?? row.Time ?? "" }
                IconValue {
                    id: amount
                    anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
                    icon: context.Tag === "Attention" ? "ui_heart" : "UA06205"
                    size: 40
                    color: context.Tag === "Attention" ? Theme.coral : Theme.cyan
                    text: row.Amount ?? row.PostedDiamond ?? ""
                }
            }
        }
    }
}
