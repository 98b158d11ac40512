import QtQuick

Popup {
    id: window

    readonly property var medals: ({ First: "Rank_1", Second: "Rank_2", Third: "Rank_3" })
    readonly property var scoreIcons: ["", "UA06205", "UA06206", "Icon_Event", "Icon_Swords", "Icon_Time"]

    // One player's place. A press opens that player's profile.
    component Place: ListRow {
        id: place

        property var entry: ({})

        height: 116
        interactable: true
        selected: !!entry.IsMe
        onClicked: entry.IsMe ? entry.ShowPlayerMeInfo() : entry.ShowOtherPlayerInfo()

        Picture { id: medal; x: 18; anchors.verticalCenter: parent.verticalCenter; width: 92; height: 92; visible: place.entry.Rank !== "Other"; sprite: window.medals[place.entry.Rank] ?? "" }
        Heading { anchors.centerIn: medal; width: 140; visible: !medal.visible; size: 44; text: place.entry.Ranking ?? "" }
        Portrait { id: face; x: 140; anchors.verticalCenter: parent.verticalCenter; width: 96; sprite: place.entry.SkinIcon ?? ""; tint: !!place.entry.IsMe ? Theme.gold : Theme.raised }
        Label { id: name; anchors { left: face.right; leftMargin: 24; right: score.left; rightMargin: 20; verticalCenter: parent.verticalCenter } size: 38; text: place.entry.Name ?? "" }
        IconValue {
            id: score
            anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
            icon: window.scoreIcons[place.entry.Type] ?? ""
            size: 42
            color: place.entry.Type === 1 ? Theme.cyan : place.entry.Type === 2 ? "#FF9AD0" : Theme.cream
            text: place.entry.Score ?? ""
        }
    }

    title: term("Lobby_Self_Ranking")
    panelWidth: 1560
    panelHeight: 920
    onCloseClicked: context.Exit()
    onShownChanged: if (shown) places.positionViewAtBeginning()

    TabBar {
        id: rankModes
        width: parent.width
        height: 86
        visible: context.IsShowTag
        titles: {
            const names = []
            for (let i = 0; i < context.ItemRankModeTag.count; ++i)
                names.push(context.ItemRankModeTag.at(i).Name)
            return names
        }
        currentIndex: {
            for (let i = 0; i < context.ItemRankModeTag.count; ++i)
                if (context.ItemRankModeTag.at(i).IsUsing)
                    return i
            return 0
        }
        onChosen: index => context.ItemRankModeTag.at(index).UseTag()
    }
    TabBar {
        id: timeModes
        anchors { left: parent.left; top: rankModes.bottom; topMargin: 14 }
        width: 900
        height: 76
        visible: context.IsShowTag
        titles: {
            const names = []
            for (let i = 0; i < context.ItemTimeModeTag.count; ++i)
                names.push(context.ItemTimeModeTag.at(i).Name)
            return names
        }
        currentIndex: {
            for (let i = 0; i < context.ItemTimeModeTag.count; ++i)
                if (context.ItemTimeModeTag.at(i).IsUsing)
                    return i
            return 0
        }
        onChosen: index => context.ItemTimeModeTag.at(index).UseTag()
    }
    Paragraph {
        id: desc
        anchors { left: timeModes.right; leftMargin: 24; right: parent.right; verticalCenter: timeModes.verticalCenter }
        size: 28
        maximumLineCount: 2
        horizontalAlignment: Text.AlignLeft
        color: Theme.lilac
        text: context.NowUseRankModeTag ? context.NowUseRankModeTag.Desc : ""
    }
    Well {
        id: board
        anchors { left: parent.left; right: parent.right; top: timeModes.bottom; topMargin: 18; bottom: mine.top; bottomMargin: 16 }

        ScrollList {
            id: places
            anchors { fill: parent; margins: 18; rightMargin: 4 }
            visible: context.Status !== "Loading"
            model: context.ItemPlayerList
            emptyText: term("Lobby_Leaderboard_Empty")
            delegate: Place { entry: row; objectName: "place" + index }
        }
        Label {
            id: loading
            anchors.centerIn: parent
            visible: context.Status === "Loading"
            size: 36
            color: Theme.lilac
            text: term("Lobby_Leaderboard_Loading")
        }
    }
    Place {
        id: mine
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        width: parent.width
        visible: context.ItemPlayer.count > 0
        entry: context.ItemPlayer.count > 0 ? context.ItemPlayer.at(0) : ({})
    }
}
