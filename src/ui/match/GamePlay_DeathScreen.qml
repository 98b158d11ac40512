// The own snake is down: the count-down of the room, its revive choices and the way out. The raid brings the snake back
// by itself, so there it only says so.
import QtQuick

Popup {
    id: window

    readonly property bool standard: context.RoomType === "Standard"
    readonly property bool partner: context.RoomType === "Lumora"
    readonly property bool paid: standard || partner
    readonly property bool raid: context.RoomType === "Game1"
    readonly property string seconds: standard ? context.ReviveTime : partner ? context.BackTime : ""

    title: term("GamePlay_DeathScreen_001")
    closable: false
    panelWidth: raid ? 900 : 1180
    panelHeight: raid ? 420 : 700
    panelDrop: 0

    Item {
        id: counter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        width: parent.width
        height: 150
        visible: window.paid

        Rectangle {
            id: dial
            anchors.verticalCenter: parent.verticalCenter
            x: 40
            width: 130
            height: width
            radius: width / 2
            color: Theme.well
            border { width: 6; color: window.standard ? Theme.mint : Theme.coral }

            Heading { anchors.centerIn: parent; size: 64; text: window.seconds }
        }
        Paragraph {
            anchors { left: dial.right; right: parent.right; leftMargin: 30; rightMargin: 30; verticalCenter: dial.verticalCenter }
            size: 38
            horizontalAlignment: Text.AlignLeft
            text: window.standard ? term("GamePlay_DeathScreen_002") : term("GamePlay_DeathScreen_003")
        }
    }
    Paragraph {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        width: parent.width - 80
        visible: !window.paid
        size: 40
        text: window.raid ? term("GamePlay_DeathScreen_015") : term("GamePlay_DeathScreen_004")
    }
    Row {
        visible: !window.raid
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        spacing: 60

        ReviveChoice {
            objectName: "ticketRevive"
            visible: window.paid
            caption: term("GamePlay_DeathScreen_011")
            icon: context.TicketIcon
            price: "x" + context.Ticket
            interactable: !context.IsReviving
            onClicked: context.TicketRevive()
        }
        ReviveChoice {
            objectName: "currencyRevive"
            caption: term("GamePlay_DeathScreen_012")
            icon: window.partner ? "UA06206" : "UA06205"
            price: context.Currency === "0" ? term("GamePlay_DeathScreen_013") : context.Currency
            interactable: !context.IsReviving
            onClicked: context.CurrencyRevive()
        }
    }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        visible: context.IsReviving
        size: 40
        color: Theme.gold
        text: term("GamePlay_DeathScreen_014")
    }
    Button {
        objectName: "back"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: !context.IsReviving
        width: 280
        height: 92
        tint: Theme.coral
        text: term("GamePlay_DeathScreen_009")
        onClicked: context.Back()
    }
}
