import QtQuick

Popup {
    title: term("Lobby_Self_News")
    panelWidth: 1300
    panelHeight: 860
    onCloseClicked: context.Exit()

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.cream
        border { width: 4; color: Theme.ink }

        Item {
            id: banner
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
            height: 340
            clip: true

            Backdrop { sprite: "UA04113" }
            SnakeCharacter { x: 20; y: 20; size: 330; hero: "Finn"; animation: "Cheer" }
            SnakeCharacter { x: 826; y: 20; size: 330; hero: "Mochi"; mirrored: true }
            Picture { x: 488; y: 130; width: 200; height: 200; sprite: "U005" }
            Heading { id: headline; x: 280; y: 30; width: 616; size: 72; color: Theme.gold; text: context.Title }
        }
        RichLabel {
            id: article
            anchors { fill: parent; margins: 48; topMargin: 370; bottomMargin: 60 }
            size: 38
            lineHeight: 1.15
            color: Theme.night
            markup: context.Article
        }
        Label { anchors { right: parent.right; bottom: parent.bottom; margins: 24 } size: 28; color: Theme.raised; text: context.NoticeTimeStart }
    }
}
