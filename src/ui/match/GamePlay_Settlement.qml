// The last screen of a match: the own result and rewards on the left, the others on the right, and the three ways on.
import QtQuick

Popup {
    id: window

    readonly property var own: context.ItemMe.count > 0 ? context.ItemMe.at(0) : null
    readonly property var achievement: context.ItemAchievement.count > 0 ? context.ItemAchievement.at(0) : null

    title: context.IsWin ? term("GamePlay_Settlement_007") : term("GamePlay_Settlement_001")
    closable: false
    panelWidth: 1780
    panelHeight: 880
    panelDrop: 50

    Rays {
        anchors { horizontalCenter: left.horizontalCenter; verticalCenter: left.top; verticalCenterOffset: 70 }
        width: 760
        height: width
        visible: context.IsWin
        opacity: 0.35
        color: Theme.gold
        z: -1
    }
    Column {
        id: left
        width: 820
        spacing: 22

        ResultRow {
            width: parent.width
            objectName: "ownRow"
            own: true
            entry: window.own
        }
        Well {
            width: parent.width
            height: 250

            Label { x: 28; y: 12; size: 30; color: Theme.lilac; text: term("GamePlay_Settlement_005") }
            Row {
                x: 28
                y: 62
                spacing: 24

                Repeater {
                    model: context.ItemProp
                    Column {
                        spacing: 4
                        Rectangle {
                            width: 130
                            height: width
                            radius: 24
                            color: Theme.raised
                            border { width: 4; color: Theme.ink }
                            Picture { anchors { fill: parent; margins: 12 } sprite: row.Icon }
                        }
                        Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 34; text: row.NumInfo }
                    }
                }
            }
            Label {
                anchors.centerIn: parent
                visible: context.ItemProp.count === 0
                size: 32
                color: Theme.grey
                text: term("GamePlay_Settlement_006")
            }
        }
        Item {
            width: parent.width
            height: 90

            // Only the standard and partner rooms have a badge; the bar takes the room of a missing one.
            Picture { id: badge; width: 90; height: 90; visible: sprite !== ""; sprite: window.achievement ? window.achievement.Icon : "" }
            ProgressBar {
                anchors { left: badge.visible ? badge.right : parent.left; right: parent.right; leftMargin: badge.visible ? 18 : 0; verticalCenter: parent.verticalCenter }
                height: 50
                tint: Theme.cyan
                value: window.achievement ? window.achievement.ExpPer : 0
                text: window.achievement ? window.achievement.ExpInfo : ""
            }
        }
        Row {
            spacing: 18
            visible: !!window.own && window.own.CentralPoolNums !== "" && window.own.CentralPoolNums !== "0"

            Picture { width: 90; height: 90; sprite: "U006" }
            Label { anchors.verticalCenter: parent.verticalCenter; size: 34; color: Theme.lilac; text: term("GamePlay_Settlement_008") }
            Heading { anchors.verticalCenter: parent.verticalCenter; size: 48; color: Theme.gold; text: window.own ? window.own.CentralPoolNums : "" }
        }
    }
    Well {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 130 }
        width: 830

        Column {
            anchors { fill: parent; margins: 14 }
            spacing: 10

            // The list keeps five rows; only those of players show.
            Repeater {
                model: context.ItemEnemy
                ResultRow { width: parent.width; entry: row; visible: known }
            }
        }
        Label {
            objectName: "alone"
            anchors.centerIn: parent
            visible: {
                for (let i = 0; i < context.ItemEnemy.count; ++i)
                    if (context.ItemEnemy.at(i).Name !== "")
                        return false
                return true
            }
            size: 32
            color: Theme.grey
            text: term("GamePlay_Settlement_Alone")
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 30

        Button {
            objectName: "lobby"
            width: 300
            height: 108
            tint: Theme.sky
            text: term("GamePlay_Settlement_003")
            onClicked: context.BackLobby()
        }
        Button {
            objectName: "back"
            width: 360
            height: 108
            tint: Theme.coral
            text: context.BackInfo
            onClicked: context.Back()

            TipAnchor { tip: "GamePlay_LeaderBoard_001" }
        }
        Button {
            objectName: "continue"
            width: 360
            height: 108
            tint: Theme.gold
            text: term("GamePlay_Settlement_004")
            onClicked: context.ContinueGame()
        }
    }
}
