import QtQuick

Popup {
    title: term("Lobby_Option_Server")
    panelWidth: 1000
    panelHeight: 640
    onCloseClicked: context.Exit()

    Well {
        anchors.fill: parent

        ScrollList {
            anchors { fill: parent; margins: 18; rightMargin: 4 }
            model: context.ItemServer
            emptyText: term("Lobby_ChangeServer_None")
            delegate: ListRow {
                objectName: "server" + index
                interactable: true
                selected: row.IsUsing
                onClicked: row.SwitchServer()

                Repeater {
                    model: 3
                    Rectangle {
                        x: 34 + 24 * index
                        y: 84 - height
                        width: 18
                        height: 24 + 16 * index
                        radius: 6
                        color: index < row.Speed ? [Theme.coral, Theme.gold, Theme.mint][row.Speed - 1] : Theme.ink
                    }
                }
                Label { x: 136; width: 500; height: 114; size: 40; text: row.Name }
                Heading { anchors { right: parent.right; rightMargin: 32 } height: 114; visible: row.IsUsing; size: 32; color: Theme.gold; text: term("Lobby_ChangeServer_InUse") }
            }
        }
    }
}
