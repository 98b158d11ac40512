import QtQuick

Popup {
    id: window

    readonly property int page: Math.max(1, context.NowUsePage)

    title: term("Common_GameDescription_Title")
    panelWidth: 1520
    panelHeight: 900
    onCloseClicked: context.Exit()

    Well {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 1120
        height: 460

        HelpPicture { anchors { fill: parent; margins: 14 } page: window.page }
    }
    Heading {
        id: headline
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: 14 }
        width: 1300
        size: Theme.title
        color: Theme.gold
        text: term("Common_GameDescription_Head" + window.page)
    }
    Paragraph {
        id: words
        anchors { horizontalCenter: parent.horizontalCenter; top: headline.bottom; bottom: dots.top; bottomMargin: 10 }
        width: 1240
        size: 38
        fits: true
        text: term("Common_GameDescription_Text" + window.page)
    }
    Row {
        id: dots
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 16

        Repeater {
            model: 8
            Rectangle {
                width: index + 1 === window.page ? 64 : 26
                height: 26
                radius: 13
                color: index + 1 === window.page ? Theme.gold : Theme.well
            }
        }
    }
    RoundButton {
        id: previous
        anchors { left: parent.left; verticalCenter: frame.verticalCenter }
        width: 124
        interactable: window.page > 1
        icon: "ui_arrow"
        iconRotation: 180
        onClicked: context.Left()
    }
    RoundButton {
        id: next
        anchors { right: parent.right; verticalCenter: frame.verticalCenter }
        width: 124
        interactable: window.page < 8
        tint: Theme.gold
        icon: "ui_arrow"
        onClicked: context.Right()
    }
}
