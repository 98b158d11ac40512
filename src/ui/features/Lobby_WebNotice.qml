import QtQuick

Popup {
    title: term("Lobby_Self_Notices")
    panelWidth: 1300
    panelHeight: 800
    onCloseClicked: context.Exit()

    // Where a phone's page lies; here it holds the board that stands in for it.
    Rectangle {
        id: board
        anchors.fill: parent
        radius: 20
        color: Theme.cream
        border { width: 4; color: Theme.ink }
        visible: context.IsNotShowWebView

        Item {
            id: banner
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
            height: 320
            clip: true

            Backdrop { sprite: "UA04113" }
            SnakeCharacter { x: 30; y: 10; size: 300; hero: "Sprout"; animation: "Cheer" }
            Picture { x: 796; y: 60; width: 220; height: 220; sprite: "Icon_Globe" }
            Heading { id: headline; x: 330; y: 110; width: 460; size: 64; color: Theme.gold; text: term("Lobby_WebNotice_Heading") }
        }
        Paragraph {
            id: replacement
            anchors { fill: parent; margins: 60; topMargin: 370 }
            size: 40
            lineHeight: 1.15
            color: Theme.night
            text: term("Lobby_WebNotice_Desktop")
        }
    }
}
