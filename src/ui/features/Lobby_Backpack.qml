import QtQuick

Popup {
    id: window

    // PropsRow::EPropsType
    readonly property int food: 1

    title: term("Lobby_Self_Bag")
    panelWidth: 1500
    panelHeight: 900
    onCloseClicked: context.Exit()

    TabBar {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1200
        titles: {
            const names = []
            for (let i = 0; i < context.ItemTag.count; ++i)
                names.push(context.ItemTag.at(i).Name)
            return names
        }
        currentIndex: {
            for (let i = 0; i < context.ItemTag.count; ++i)
                if (context.ItemTag.at(i).IsUsing)
                    return i
            return 0
        }
        onChosen: index => context.ItemTag.at(index).UseTag()
    }
    Well {
        anchors { fill: parent; topMargin: tabs.height + 20 }

        ScrollList {
            id: goods
            anchors { fill: parent; margins: 18; rightMargin: 4 }
            model: context.ItemGood
            emptyText: context.Tag > 0 ? term("Lobby_Backpack_Empty_" + context.Tag) : ""
            delegate: ListRow {
                id: good

                readonly property bool usable: row.Type === window.food

                objectName: row.ID
                height: 176

                Picture {
                    id: frame
                    x: 20
                    y: 16
                    width: 144
                    height: 144
                    sprite: row.BG

                    Picture { anchors { fill: parent; margins: 14 } sprite: row.Icon }
                }
                Heading { id: name; x: 190; y: 14; width: 640; size: 42; horizontalAlignment: Text.AlignLeft; text: row.Name }
                Paragraph {
                    id: info
                    x: 192
                    y: 70
                    width: 760
                    height: 92
                    size: 28
                    maximumLineCount: 2
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.lilac
                    text: row.Info
                }
                Column {
                    anchors { right: parent.right; rightMargin: good.usable ? 300 : 40; verticalCenter: parent.verticalCenter }
                    spacing: 6

                    Label { id: kind; anchors.right: parent.right; size: 28; color: Theme.lilac; text: row.TypeName }
                    Heading { id: amount; anchors.right: parent.right; size: 40; text: row.AmountInfo }
                }
                Button {
                    id: use
                    anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                    width: 250
                    height: 110
                    visible: good.usable
                    tint: Theme.gold
                    text: term("Lobby_Backpack_Use")
                    onClicked: row.UseItem()
                }
            }
        }
    }
}
