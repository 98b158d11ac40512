// The floor bar along the left edge, like the buttons of a lift, and the way back.
import QtQuick

WindowRoot {
    id: bar

    Column {
        x: 28
        // Level with the floors' contents, which keep to the middle of a taller screen.
        y: (parent.height - 1080) / 2 + 170
        spacing: 16

        Repeater {
            model: context.ItemTag
            Card {
                objectName: "floor" + row.Tag
                width: 240
                height: 150
                tint: row.IsUsing ? Theme.gold : Theme.raised
                selected: row.IsUsing
                onClicked: row.Use()

                Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 64; text: row.Floor }
                Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 92; width: 220; size: 30; color: row.IsUsing ? Theme.cream : Theme.lilac; text: row.Name }
            }
        }
    }
    Button {
        objectName: "exit"
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 28; bottomMargin: 28 }
        width: 240
        height: 100
        tint: Theme.coral
        icon: "ui_arrow"
        iconRotation: 180
        text: term("Lobby_Shop_Back")
        onClicked: context.Exit()
    }
}
