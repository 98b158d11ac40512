// The event's ticket shop: one pack.
import QtQuick

Popup {
    title: term("Lobby_CatHouseEvent_001")
    panelWidth: 1000
    panelHeight: 700
    onCloseClicked: context.Exit()

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        height: 420
        tint: "#B05CFF"
        selected: true
        interactable: false

        Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -20; width: 320; height: 320 }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 220; height: 220; sprite: "Icon_Ticket" }
        Paragraph { anchors.horizontalCenter: parent.horizontalCenter; y: 260; width: 380; height: 80; size: 30; fits: true; text: context.TicketInfo }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            width: 300
            height: 60
            radius: 30
            color: Theme.ink

            Heading { anchors.centerIn: parent; size: 34; text: context.Price }
        }
    }
    Button {
        objectName: "buy"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 320
        height: 104
        tint: Theme.gold
        interactable: context.CanBuy
        text: term("Lobby_CatHouse_Buy")
        onClicked: context.Buy()
    }
}
