import QtQuick

WindowRoot {
    id: window

    onShownChanged: if (shown) playSound("Reward")

    Rectangle { anchors.fill: parent; color: "#E00E0926"; Blocker {} }
    Item {
        anchors.centerIn: parent
        scale: window.shown ? 1 : 0.6

        Behavior on scale { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack } }

        Rays { anchors.centerIn: parent; width: 1100; height: 1100 }
        Repeater {
            model: 12
            Twinkle {
                x: Math.cos(index * 2.4) * (430 + index * 28) - width / 2
                y: Math.sin(index * 2.4) * (250 + index * 12) - height / 2
                lag: index * 130
                color: [Theme.gold, Theme.cyan, Theme.cream][index % 3]
            }
        }
        Ribbon {
            id: headline
            anchors.horizontalCenter: parent.horizontalCenter
            y: -370
            scale: 1.3
            visible: context.MessageType !== "Null"
            text: term(context.MessageType === "Purchase" ? "Common_Reward_005" : "Common_Reward_004")
        }
        ListView {
            id: cells
            anchors.centerIn: parent
            width: Math.min(1720, count * 304)
            height: 360
            orientation: ListView.Horizontal
            interactive: count * 304 > width
            model: context.ItemReward
            delegate: Item {
                width: 304
                height: 360

                Card {
                    anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                    interactable: false
                    selected: true

                    Picture { anchors.centerIn: icon; width: 260; height: 260; sprite: "ui_glow"; opacity: 0.55 }
                    Picture { id: icon; x: 45; y: 26; width: 190; height: 190; sprite: row.Icon }
                    Heading { id: amount; x: 16; y: 200; width: 248; size: 58; color: Theme.gold; text: row.Amount }
                    Paragraph { id: name; x: 20; y: 276; width: 240; height: 68; size: 30; fits: true; text: row.Name }
                }
            }
        }
        Heading { anchors.centerIn: parent; visible: cells.count === 0; text: term("Common_Empty") }
        Button {
            id: confirm
            anchors.horizontalCenter: parent.horizontalCenter
            y: 260
            width: 420
            height: 124
            tint: Theme.gold
            text: term("Common_Reward_003")
            onClicked: context.Confirm()

            TipAnchor { tip: "Lobby_003"; keepClear: [cells] }
        }
    }
}
