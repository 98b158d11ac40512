import QtQuick

Popup {
    title: term("Lobby_ActivityBouns_Title")
    panelWidth: 900
    panelHeight: 800
    onCloseClicked: context.Exit()

    Rays { anchors.centerIn: envelope; width: 520; height: 520; color: "#B0FFC53D" }
    Picture {
        id: envelope
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50
        width: 320
        height: 320
        sprite: "Icon_Event"

        Twinkle { x: -30; y: 40 }
        Twinkle { x: 290; y: 200; lag: 350 }
    }
    Paragraph { y: 420; width: parent.width; text: term("Lobby_ActivityBouns_Text") }
    Button {
        id: claim
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 420
        height: 120
        tint: Theme.gold
        text: term("Lobby_Bouns_Claim")
        onClicked: context.Receive()
    }
}
