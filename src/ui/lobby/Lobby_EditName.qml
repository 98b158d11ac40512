import QtQuick

WindowRoot {
    Fairground {}
    Item {
        anchors.centerIn: parent

        Picture { x: -790; y: 240; sprite: "lobby_podium"; color: Theme.cyan }
        SnakeCharacter { x: -810; y: -240; size: 600; animation: context.CanUseConfirm ? "Cheer" : "Talk" }
        SpeechBubble { x: -170; y: -400; width: 900; height: 190; text: term("Lobby_EditName_Welcome") }
        Panel {
            x: -150
            y: -120
            width: 880
            height: 550
            closable: false
            title: term("Lobby_EditName_Title")

            IconValue {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "UA06205"
                size: 42
                color: Theme.cyan
                text: context.Reward + " " + term("Lobby_EditName_Reward")
            }
            NameForm { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } confirmText: term("Lobby_EditName_Go") }
        }
    }
}
