import QtQuick

Popup {
    title: term("Lobby_Self_Redeem")
    panelWidth: 1100
    panelHeight: 620
    onCloseClicked: context.Exit()

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        spacing: 28

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            Picture { id: gift; width: 150; height: 150; sprite: "Icon_Key" }
            Paragraph {
                id: invitation
                anchors.verticalCenter: parent.verticalCenter
                width: 760
                size: 38
                horizontalAlignment: Text.AlignLeft
                text: term("Lobby_System_Text")
            }
        }
        TextField {
            id: code
            anchors.horizontalCenter: parent.horizontalCenter
            width: 760
            maximumLength: 64
            horizontalAlignment: TextInput.AlignHCenter
            placeholder: term("Lobby_System_Hint")
            text: context.Code
            onEdited: text => context.Code = text
            onAccepted: context.UpCode()
        }
        Button {
            id: confirm
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            height: 124
            tint: Theme.gold
            text: term("Lobby_System_Confirm")
            onClicked: context.UpCode()
        }
    }
}
