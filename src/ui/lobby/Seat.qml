// A place in a waiting room. The more seats share the hall, the smaller each is.
import QtQuick

Item {
    id: seat

    property int among: 1
    property bool taken
    property bool own
    property bool ready
    property alias name: caption.text
    property alias face: portrait.sprite
    property alias currency: stake.icon
    property alias amount: stake.text
    // What the amount is, where seats show different things.
    property alias amountNote: note.text
    readonly property int rows: among <= 10 ? 2 : 3
    readonly property int columns: Math.max(5, Math.ceil(among / rows))

    width: Math.floor(1282 / columns)
    height: 792 / rows

    Well {
        anchors { fill: parent; margins: 7 }
        visible: !seat.taken

        Picture { anchors.centerIn: parent; width: parent.width * 0.5; height: width; sprite: "Icon_Player"; color: "#30FFFFFF" }
        Paragraph {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: seat.height * 0.1 }
            size: 28
            color: Theme.lilac
            text: term("Lobby_WattingRoom_Free")
        }
    }
    Card {
        anchors { fill: parent; margins: 7 }
        visible: seat.taken
        interactable: false
        selected: seat.own
        tint: seat.ready ? "#2A9D78" : Theme.raised
        scale: seat.taken ? 1 : 0.5

        Portrait { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; y: seat.height * 0.08; width: Math.min(seat.width * 0.76, seat.height * 0.48) }
        Heading { id: caption; x: 8; y: seat.height * 0.59; width: parent.width - 16; size: seat.rows > 2 ? 28 : 36; color: seat.own ? Theme.gold : Theme.cream }
        IconValue { id: stake; anchors.horizontalCenter: parent.horizontalCenter; y: seat.height * (note.text ? 0.71 : 0.74); size: seat.rows > 2 ? 26 : 34 }
        Label {
            id: note
            anchors { horizontalCenter: parent.horizontalCenter; top: stake.bottom; topMargin: -2 }
            visible: text !== ""
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            size: seat.rows > 2 ? 20 : 24
            color: Theme.lilac
        }
        Rectangle {
            objectName: "readyMark"
            anchors { right: parent.right; top: parent.top; margins: -4 }
            width: 64
            height: 64
            radius: 32
            visible: seat.ready
            color: Theme.mint
            border { width: 4; color: Theme.ink }

            Picture { anchors { fill: parent; margins: 12 } sprite: "ui_check" }
        }
    }
}
