import QtQuick

Item {
    id: window

    readonly property int mode: context.NowUseMoveButtonIndex

    component Feature: IconButton {
        // The lobby window that the button opens.
        property string opens
        onClicked: if (opens) context.UseWindow(opens)
    }

    Fairground {}
    Item {
        x: window.width / 2
        y: window.height * 0.72 - 90

        ModeStand { mode: 0; title: context.GameNameArena; hero: "Sprout"; emblem: "UA06205"; tint: Theme.cyan }
        ModeStand { mode: 1; title: context.GameNameSiege; hero: "Ember"; emblem: "Icon_Swords"; tint: "#FFA24A" }
        ModeStand { mode: 2; title: context.GameNameLumora; hero: "Mochi"; emblem: "UA06206"; tint: "#FF7DB8" }
    }
    Heading {
        id: blurb
        anchors { horizontalCenter: parent.horizontalCenter; bottom: start.top; bottomMargin: 10 }
        width: 1100
        size: Theme.body
        text: term(window.mode === 2 && context.IsLumoraLocked ? "Lobby_Self_Locked" : "Lobby_Self_Blurb" + window.mode)
    }
    Button {
        id: start
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: window.height * 0.12 - 100 }
        width: 560
        height: 156
        radius: 52
        size: 84
        tint: Theme.gold
        interactable: window.mode !== 2 || !context.IsLumoraLocked
        text: term("Lobby_Self_Start")
        onClicked: context.StartGame()

        Twinkle { x: 490; y: -18 }
        TipAnchor { tip: "Lobby_005" }
    }
    RoundButton {
        id: previousMode
        anchors { right: start.left; rightMargin: 36; verticalCenter: start.verticalCenter }
        icon: "ui_arrow"
        iconRotation: 180
        onClicked: context.NowUseMoveButtonIndex = (window.mode + 2) % 3
    }
    RoundButton {
        id: nextMode
        anchors { left: start.right; leftMargin: 36; verticalCenter: start.verticalCenter }
        icon: "ui_arrow"
        onClicked: context.NowUseMoveButtonIndex = (window.mode + 1) % 3
    }

    Column {
        x: 30
        y: 176
        spacing: 14

        Feature { id: news; opens: "Lobby_Announcement"; icon: "Icon_News"; text: term("Lobby_Self_News"); badge: context.IsHaveUnreadAccouncement }
        Feature {
            id: rewards
            opens: "Lobby_Bouns"
            icon: "Icon_Gift"
            text: term("Lobby_Self_Rewards")
            badge: context.IsHaveBouns

            TipAnchor { tip: "Lobby_001" }
        }
        Feature { id: event; opens: "Lobby_ActivityBouns"; icon: "Icon_Event"; text: term("Lobby_Self_Event"); interactable: context.CanUseEvent }
        Feature { id: missions; opens: "Lobby_TaskGuidance"; icon: "Icon_Missions"; text: term("Lobby_Self_Missions") }
    }
    Row {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 30; bottomMargin: 22 }
        spacing: 20

        Feature { id: train; icon: "Icon_Training"; text: term("Lobby_Self_Training"); tint: Theme.sky; interactable: context.CanUseTrain; onClicked: context.Train() }
        Feature {
            id: debug
            visible: ["LocalHost", "Dev"].includes(context.LoginType)
            icon: "Icon_Debug"
            text: term("Lobby_Self_Offline")
            tint: Theme.sky
            onClicked: context.DebugOffLine()
        }
    }
    Column {
        anchors { right: parent.right; rightMargin: 30 }
        y: 176
        spacing: 14

        Feature { id: shop; opens: "Lobby_Shop"; icon: "Icon_Shop"; text: term("Lobby_Self_Shop"); interactable: context.CanUseStore }
        Feature {
            id: heroes
            icon: "S011_f"
            text: term("Lobby_Self_Heroes")
            badge: context.IsHaveNewHeroOrSkin
            interactable: context.CanUseSkinRoom
            onClicked: context.SkinRoom()
        }
        Feature { id: bag; opens: "Lobby_Backpack"; icon: "Icon_Bag"; text: term("Lobby_Self_Bag"); interactable: context.CanUseProp }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: 22 }
        spacing: 20

        Feature { id: friends; opens: "Lobby_Community"; icon: "Icon_Friends"; text: term("Lobby_Self_Friends"); tint: Theme.sky; interactable: context.CanUseCommunity }
        Feature { id: ranking; opens: "Lobby_Leaderboard"; icon: "Icon_Trophy"; text: term("Lobby_Self_Ranking"); tint: Theme.sky; interactable: context.CanUseLeaderboard }
    }

    MouseArea { anchors.fill: parent; visible: context.CanUseOption; onClicked: context.SetCanUseOption() }
    Button {
        id: menu
        anchors { right: parent.right; top: parent.top; rightMargin: 52; topMargin: 20 }
        width: 106
        height: 106
        tint: Theme.raised
        icon: context.CanUseOption ? "ui_close" : "Icon_Menu"
        onClicked: context.SetCanUseOption()
    }
    Plate {
        anchors { right: parent.right; top: parent.top; rightMargin: 24; topMargin: 140 }
        width: entries.width + 80
        height: 230
        transformOrigin: Item.TopRight
        scale: context.CanUseOption ? 1 : 0
        visible: scale > 0

        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

        Blocker {}
        Row {
            id: entries
            anchors.centerIn: parent
            spacing: 26

            Feature { id: help; icon: "Icon_Help"; text: term("Lobby_Self_Help"); interactable: context.CanUseGameDescription; onClicked: context.GameDescription() }
            Feature { id: notices; opens: "Lobby_WebNotice"; icon: "Icon_Globe"; text: term("Lobby_Self_Notices"); visible: context.CanUseWebNotice }
            Feature { id: redeem; opens: "Lobby_System"; icon: "Icon_Key"; text: term("Lobby_Self_Redeem") }
            Feature { id: feedback; opens: "Lobby_Report"; icon: "Icon_Feedback"; text: term("Lobby_Self_Feedback"); interactable: context.CanUseReport }
            Feature { id: options; opens: "Lobby_Option"; icon: "Icon_Options"; text: term("Lobby_Option_Title") }
        }
    }
}
