// One price of the partner rooms, with the room that is filling up at it.
import QtQuick

Card {
    id: cell

    readonly property bool listed: row.PriceIndex >= 0
    readonly property bool arrived: context.InShowRoom

    width: 300
    height: 590
    interactable: false
    tint: listed ? Qt.tint(Theme.raised, Qt.alpha(Theme.magenta, 0.12 + 0.15 * index)) : Theme.well
    onArrivedChanged: if (arrived) entrance.restart()

    NumberAnimation on y { id: entrance; from: 30 + 14 * index; to: 0; duration: 240; easing.type: Easing.OutBack }
    Item {
        anchors.fill: parent
        visible: cell.listed

        Heading { y: 16; width: parent.width; size: Theme.body; text: row.RoomNumber }
        Picture { x: 20; y: 30; width: 260; height: 240; sprite: "ui_glow"; color: "#80FFB3DA" }
        Repeater {
            model: row.PriceIndex + 1
            Picture {
                // The middle ruby comes last, and so lies on top.
                readonly property int rank: row.PriceIndex - index
                readonly property real side: Math.ceil(rank / 2) * (rank % 2 ? -1 : 1)
                x: 150 - width / 2 + 50 * side + (row.PriceIndex % 2 ? 22 : 0)
                y: 215 - height
                width: 140 - 30 * Math.abs(side)
                height: width
                rotation: 14 * side
                sprite: "UA06206"
            }
        }
        Heading { y: 208; width: parent.width; size: 72; text: row.PriceInfo }
        ProgressBar {
            id: fill
            x: 26
            y: 308
            width: 248
            height: 46
            text: row.PeopleNumsInfo + " / 20"

            Ticker { running: fill.visible; onTicked: fill.value += 0.05 * (row.PeoplePer - fill.value) }
        }
        Button { id: join; x: 22; y: 374; width: 256; height: 86; text: term("Lobby_PriceRoom_Join"); onClicked: row.JoinRoom() }
        Button {
            id: quickJoin
            x: 22
            y: 470
            width: 256
            height: 94
            tint: Theme.gold
            text: term("Lobby_PriceRoom_QuickJoin")
            onClicked: row.QuickJoin()
        }
    }
}
