import QtQuick
import Vyperon

Popup {
    id: window

    readonly property bool mine: context.IsPlayerMe
    readonly property string page: mine ? context.Tag : "Basic"
    readonly property var medals: ({ First: "Rank_1", Second: "Rank_2", Third: "Rank_3" })

    component Stat: Plate {
        property alias caption: caption.text
        property alias value: value.text

        width: 196
        height: 150
        radius: 30
        tint: Theme.raised

        Label { id: caption; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 } width: parent.width - 24; size: Theme.small; horizontalAlignment: Text.AlignHCenter; color: Theme.lilac }
        Heading { id: value; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } width: parent.width - 24; size: 48 }
    }
    // A way to link the account that this desktop build cannot offer.
    component Link: ListRow {
        property alias icon: logo.sprite
        property alias name: name.text
        property bool linked: false

        height: 150

        Picture { id: logo; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 104; height: 104 }
        Heading { id: name; x: 156; y: 22; width: 520; size: 44; horizontalAlignment: Text.AlignLeft }
        Label { x: 158; y: 86; width: 520; size: 28; color: parent.linked ? Theme.mint : Theme.lilac; text: term(parent.linked ? "Lobby_PersonalInformation_Linked" : "Lobby_PersonalInformation_NotLinked") }
        Button {
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 330
            height: 100
            interactable: false
            icon: "ui_lock"
            text: term("Lobby_PersonalInformation_PhoneOnly")
        }
    }

    title: term(mine ? "Lobby_PersonalInformation_Title" : "Lobby_PersonalInformation_Other")
    panelWidth: 1680
    panelHeight: 940
    onCloseClicked: context.Exit()

    Column {
        id: card
        width: 440
        spacing: 20

        Portrait {
            id: avatar
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            sprite: context.Avatar
            tint: Theme.raised
        }
        Heading { id: name; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; size: 50; text: context.Name }
        Button {
            id: rename
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: 108
            visible: window.mine
            text: term("Lobby_PersonalInformation_Rename")
            onClicked: context.ChangeName()
        }
        IconValue {
            id: renamePrice
            anchors.horizontalCenter: parent.horizontalCenter
            visible: window.mine
            icon: "UA06205"
            size: 30
            color: Theme.cyan
            text: context.ChangeNamePrice
        }
        Button {
            id: follow
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: 108
            visible: !window.mine
            tint: context.IsAttention ? Theme.coral : Theme.mint
            icon: "ui_heart"
            text: term(context.IsAttention ? "Lobby_PersonalInformation_Unfollow" : "Lobby_PersonalInformation_Follow")
            onClicked: context.IsAttention ? context.StopAttention() : context.DoAttention()
        }
        Button {
            id: bounty
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: 108
            visible: !window.mine
            tint: Theme.gold
            text: term("Lobby_PersonalInformation_Bounty")
            onClicked: context.ShowWanted()
        }
    }
    Item {
        id: sheet
        anchors { left: card.right; leftMargin: 30; right: parent.right; top: parent.top; bottom: parent.bottom }

        TabBar {
            id: tabs
            width: parent.width
            visible: window.mine && context.ItemTag.count > 0
            titles: {
                const names = []
                for (let i = 0; i < context.ItemTag.count; ++i)
                    names.push(context.ItemTag.at(i).Name)
                return names
            }
            currentIndex: {
                for (let i = 0; i < context.ItemTag.count; ++i)
                    if (context.ItemTag.at(i).Type === context.Tag)
                        return i
                return 0
            }
            onChosen: index => context.ItemTag.at(index).UseTag()
        }
        Item {
            id: basic
            anchors { fill: parent; topMargin: tabs.visible ? tabs.height + 24 : 0 }
            visible: window.page === "Basic"

            Row {
                id: purses
                spacing: 24

                CurrencyChip {
                    id: diamonds
                    width: 400
                    icon: "UA06205"
                    color: Theme.cyan
                    canAdd: window.mine
                    text: context.Diamond
                    onClicked: context.BuyDiamond()
                }
                RoundButton {
                    id: diamondInfo
                    width: 68
                    visible: window.mine
                    icon: "ui_info"
                    Scene.name: "InfoUser_Diamond"
                    Scene.components: [{ type: "UIInfoWindowUser" }]
                }
                CurrencyChip { id: rubies; width: 360; icon: "UA06206"; color: "#FF9AD0"; text: context.Ruby }
                RoundButton {
                    id: rubyInfo
                    width: 68
                    visible: window.mine
                    icon: "ui_info"
                    Scene.name: "InfoUser_Ruby"
                    Scene.components: [{ type: "UIInfoWindowUser" }]
                }
            }
            Row {
                id: stats
                anchors { top: purses.bottom; topMargin: 28 }
                spacing: 18

                Stat { id: prestige; caption: term("Lobby_PersonalInformation_Prestige"); value: context.Prestige }
                Stat { id: following; caption: term("Lobby_PersonalInformation_Following"); value: context.FollowNums }
                Stat { id: followers; caption: term("Lobby_PersonalInformation_Followers"); value: context.FollowerNums }
                Stat { id: downline; caption: term("Lobby_PersonalInformation_Downline"); value: context.DownlineNums }
                Stat { id: wanted; caption: term("Lobby_PersonalInformation_Wanted"); value: context.WantedNums }
            }
            Row {
                id: modes
                anchors { top: stats.bottom; topMargin: 24 }
                spacing: 18

                Repeater {
                    model: context.ItemAchievementLv
                    Well {
                        objectName: "mode" + index
                        width: 521
                        height: 96

                        Label { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 300; size: 30; color: Theme.lilac; text: row.Name }
                        Heading { anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } size: 40; text: term("Lobby_PersonalInformation_Lv") + " " + row.Lv }
                    }
                }
            }
            Well {
                id: heroes
                anchors { top: modes.bottom; topMargin: 24; left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 10 }

                Label { id: heroesTitle; x: 24; y: 12; size: 28; color: Theme.lilac; text: term("Lobby_PersonalInformation_Heroes") }
                Row {
                    anchors { left: parent.left; leftMargin: 20; top: heroesTitle.bottom; topMargin: 8 }
                    spacing: 26

                    Repeater {
                        model: context.ItemPropLv
                        Column {
                            objectName: "hero" + index
                            width: 140
                            spacing: 4

                            Portrait { width: 140; sprite: row.Icon; tint: Theme.raised }
                            Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 30; text: term("Lobby_PersonalInformation_Lv") + " " + row.Lv }
                        }
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: context.ItemPropLv.count === 0
                    size: 30
                    color: Theme.lilac
                    text: term("Lobby_PersonalInformation_NoHeroes")
                }
            }
        }
        Column {
            id: binding
            anchors { fill: parent; topMargin: tabs.height + 24 }
            visible: window.page === "Binding"
            spacing: 18

            Link { id: lumora; width: parent.width; icon: "UA06206"; name: "Lumora"; linked: context.IsBindingLumora }
            Link { id: facebook; width: parent.width; icon: "Icon_Globe"; name: "Facebook"; linked: context.IsBindingFacebook }
            Link { id: wechat; width: parent.width; icon: "Icon_Friends"; name: "WeChat"; linked: context.IsBindingWechat }
        }
        Well {
            anchors { fill: parent; topMargin: tabs.height + 24; bottomMargin: 10 }
            visible: window.page === "WinsRecord"

            ScrollList {
                id: records
                anchors { fill: parent; margins: 18; rightMargin: 4 }
                model: context.ItemWinsRecordList
                emptyText: term("Lobby_PersonalInformation_NoRecords")
                delegate: ListRow {
                    objectName: "record" + index
                    height: 130

                    Picture { id: medal; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96; visible: row.RankType !== "Other"; sprite: window.medals[row.RankType] ?? "" }
                    Heading { anchors.centerIn: medal; width: 116; visible: !medal.visible; size: 40; text: row.RankInfo }
                    Picture { id: map; x: 136; anchors.verticalCenter: parent.verticalCenter; width: 86; height: 86; sprite: row.MapIcon }
                    Portrait { id: face; x: 240; anchors.verticalCenter: parent.verticalCenter; width: 100; sprite: row.Avatar; tint: Theme.raised }
                    IconValue { id: amount; x: 370; anchors.verticalCenter: parent.verticalCenter; icon: "UA06205"; size: 40; color: Theme.cyan; text: row.Amount }
                    Label { id: when; anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } size: 30; color: Theme.lilac; text: row.Time }
                }
            }
        }
    }
}
