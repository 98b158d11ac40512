import QtQuick
import Vyperon

Popup {
    id: window

    readonly property real labelWidth: 300
    readonly property real fieldWidth: 860

    title: term("Lobby_Self_Feedback")
    panelWidth: 1300
    panelHeight: 940
    onCloseClicked: context.Exit()

    Item {
        id: form
        anchors.fill: parent

        Picture { id: mascot; x: 20; y: 0; width: 150; height: 150; sprite: "Icon_Feedback" }
        Paragraph {
            id: intro
            x: 190
            y: 20
            width: parent.width - 210
            height: 110
            size: 34
            horizontalAlignment: Text.AlignLeft
            color: Theme.lilac
            text: term("Lobby_Report_Intro")
        }
        Heading { id: typeLabel; x: 20; y: 176; width: window.labelWidth; height: 92; size: 38; text: term("Lobby_Report_Type") }
        Heading { id: emailLabel; x: 20; y: 296; width: window.labelWidth; height: 96; size: 38; text: term("Lobby_Report_Email") }
        TextField {
            id: email
            x: window.labelWidth + 40
            y: 296
            width: window.fieldWidth
            maximumLength: 254
            placeholder: term("Lobby_Report_EmailHint")
            text: context.Email
            onEdited: text => context.Email = text
        }
        Heading { id: contentLabel; x: 20; y: 420; width: window.labelWidth; height: 96; size: 38; text: term("Lobby_Report_Content") }
        TextField {
            id: content
            x: window.labelWidth + 40
            y: 420
            width: window.fieldWidth
            height: 200
            multiline: true
            maximumLength: 1000
            placeholder: term("Lobby_Report_ContentHint")
            text: context.ReportContent
            onEdited: text => context.ReportContent = text
        }
        Button {
            id: send
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 420
            height: 120
            tint: Theme.gold
            icon: "Icon_Feedback"
            text: term("Lobby_Report_Send")
            onClicked: context.Submit()
        }
        // Last, so that its open list lies over the fields below.
        Dropdown {
            id: question
            x: window.labelWidth + 40
            y: 176
            width: 600
            Scene.name: "Dropdown_Question"
        }
    }
}
