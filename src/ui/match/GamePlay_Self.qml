// The live ranking along the top edge: the own place on the left, the clock in the middle, the leading rival on the
// right.
import QtQuick

WindowRoot {
    id: window

    anchors.fill: parent

    // The course has its own words at the top, and no rivals to speak of.
    readonly property bool training: context.RoomType === "Train"
    // The rooms that play without a server hold their clock still, so they show none.
    readonly property bool clockRuns: !training && context.RoomType !== "DebugOffLine"
    readonly property bool ending: context.Time >= 0 && context.Time <= 10 && context.TimeInfo !== "-"

    RankCard {
        objectName: "own"
        anchors { left: parent.left; top: parent.top; leftMargin: 24; topMargin: 18 }
        visible: !window.training
        entry: context.ItemMe
        currencyIcon: context.CurrencyIcon
    }
    Item {
        id: clock
        objectName: "clock"
        width: 250
        height: 112
        visible: window.clockRuns
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }

        Plate { anchors.fill: parent; radius: 56; tint: window.ending ? Theme.coral : Theme.well; rim: window.ending ? Theme.gold : Theme.rim }
        IconValue {
            anchors.centerIn: parent
            icon: "Icon_Time"
            size: 52
            color: window.ending ? Theme.gold : Theme.cream
            text: context.Time < 0 ? "-" : Math.floor(context.Time / 60) + ":" + ("0" + context.Time % 60).slice(-2)
        }
        scale: window.ending ? 1.12 : 1
        Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack } }
    }
    // The course's goal is a count of diamonds: here is the count.
    Item {
        objectName: "trainingDiamonds"
        width: 250
        height: 112
        visible: window.training
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }

        Plate { anchors.fill: parent; radius: 56; tint: Theme.well; rim: Theme.rim }
        IconValue {
            anchors.centerIn: parent
            icon: context.CurrencyIcon
            size: 52
            color: Theme.cream
            text: context.ItemMe ? context.ItemMe.CurrencyNumsString : "0"
        }
    }
    RankCard {
        objectName: "rival"
        anchors { right: parent.right; top: parent.top; rightMargin: 24; topMargin: 18 }
        mirrored: true
        visible: !window.training
        entry: context.ItemEnemy.count > 0 ? context.ItemEnemy.at(0) : null
        currencyIcon: context.CurrencyIcon
    }
}
