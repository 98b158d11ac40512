// One player's line in the settlement: place, face, name and the diamonds held at the end.
import QtQuick

ListRow {
    id: line

    property var entry
    property bool own: false
    readonly property bool known: !!entry && entry.Name !== ""

    height: own ? 150 : 104

    Item {
        id: place
        x: 14
        width: line.own ? 120 : 90
        height: parent.height

        Picture { anchors.centerIn: parent; width: parent.width; height: width; visible: line.known && line.entry.IsTopThree; sprite: line.known && line.entry.Rank >= 1 && line.entry.Rank <= 3 ? "Rank_" + line.entry.Rank : "" }
        Heading { anchors.centerIn: parent; visible: line.known && !line.entry.IsTopThree; size: line.own ? 48 : 36; text: line.known ? line.entry.RankInfo : "" }
    }
    Portrait {
        id: face
        anchors { left: place.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: parent.height - 20
        visible: line.known
        sprite: line.known ? line.entry.Avatar : ""
        tint: line.own ? Theme.gold : Theme.raised
    }
    Label {
        anchors { left: face.right; leftMargin: 18; right: amount.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        size: line.own ? 42 : 32
        text: line.known ? line.entry.Name : "—"
        color: line.known ? Theme.cream : Theme.grey
    }
    IconValue {
        id: amount
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        visible: line.known
        size: line.own ? 48 : 34
        icon: line.known && line.entry.CurrencyIcon !== "" ? line.entry.CurrencyIcon : "UA06205"
        text: line.known ? line.entry.CurrencyNums : ""
    }
}
