import QtQuick
import Vyperon

Popup {
    id: window

    readonly property bool languageFailed: context.Type === "TermLanguageFail"
    readonly property string buttons: languageFailed ? "LanguageFail" : context.ButtonType
    readonly property bool priced: buttons === "TwoImageButtonAndExit"
    readonly property var currencyIcons: ({ UseDiamond: "UA06205", UseRuby: "UA06206", UseRefreshTicket: "E0033" })

    // This window is shown through its canvas group, not by a trigger.
    shown: parent.enabled
    title: languageFailed ? "" : term("Common_Notice")
    closable: buttons.endsWith("AndExit")
    panelWidth: 1040
    panelHeight: Math.max(520, words.height + (buttons === "None" ? 200 : 340))
    onCloseClicked: context.Cancel()

    Well {
        anchors { fill: parent; bottomMargin: window.buttons === "None" ? 0 : 140 }

        Column {
            id: words
            anchors.centerIn: parent
            spacing: 16

            Paragraph {
                id: message
                width: 860
                maximumLineCount: 8
                size: 42
                visible: !window.languageFailed
                text: context.Message
            }
            Paragraph {
                width: 860
                size: 42
                Scene.name: "LanguageFailure"
                Scene.active: window.languageFailed
                Scene.components: [{ type: "LanguageSwitchingFailurePrompt", Type: "Context" }]
            }
            Paragraph {
                id: detail
                width: 860
                maximumLineCount: 4
                visible: text !== "" && !window.languageFailed
                size: 32
                color: Theme.lilac
                text: context.DetailMessage
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 48

        Button {
            id: cancel
            visible: window.buttons === "ConfirmAndCancel"
            tint: Theme.coral
            text: term("Common_Cancel")
            onClicked: context.Cancel()
        }
        Button {
            id: confirm
            visible: window.buttons.startsWith("Confirm")
            tint: Theme.mint
            text: term("Common_OK")
            onClicked: context.Confrim()
        }
        Button {
            id: leftChoice
            visible: window.buttons.startsWith("Two")
            width: 380
            icon: window.priced ? window.currencyIcons[context.ImageButtonType01] : ""
            iconSize: 76
            text: context.ButtonLeftName
            onClicked: context.ButtonLeft()
        }
        Button {
            id: rightChoice
            visible: leftChoice.visible
            width: 380
            tint: Theme.mint
            icon: window.priced ? window.currencyIcons[context.ImageButtonType02] : ""
            iconSize: 76
            text: context.ButtonRightName
            onClicked: context.ButtonRight()
        }
        Button {
            id: quit
            visible: window.languageFailed
            width: 380
            tint: Theme.coral
            onClicked: context.ApplicationQuit()

            Heading {
                anchors { fill: parent; margins: 16; topMargin: 4 }
                Scene.name: "ApplicationQuit"
                Scene.active: window.languageFailed
                Scene.components: [{ type: "LanguageSwitchingFailurePrompt", Type: "ApplicationQuit" }]
            }
        }
        Button {
            id: retry
            visible: quit.visible
            width: 380
            tint: Theme.mint
            onClicked: context.SwitchLanguage()

            Heading {
                anchors { fill: parent; margins: 16; topMargin: 4 }
                Scene.name: "Again"
                Scene.active: window.languageFailed
                Scene.components: [{ type: "LanguageSwitchingFailurePrompt", Type: "Again" }]
            }
        }
    }
}
