// The rental counter: the seven heroes down the left, the chosen skin in the middle with its colours to either side,
// and its story and price on a card to the right.
import QtQuick

WindowRoot {
    id: window

    readonly property string button: context.ButtonType
    readonly property var heroes: [
        { id: context.CharacterID01, icon: context.CharacterIcon01, chosen: context.IsSelectCharacter01 },
        { id: context.CharacterID02, icon: context.CharacterIcon02, chosen: context.IsSelectCharacter02 },
        { id: context.CharacterID03, icon: context.CharacterIcon03, chosen: context.IsSelectCharacter03 },
        { id: context.CharacterID04, icon: context.CharacterIcon04, chosen: context.IsSelectCharacter04 },
        { id: context.CharacterID05, icon: context.CharacterIcon05, chosen: context.IsSelectCharacter05 },
        { id: context.CharacterID06, icon: context.CharacterIcon06, chosen: context.IsSelectCharacter06 },
        { id: context.CharacterID07, icon: context.CharacterIcon07, chosen: context.IsSelectCharacter07 }]

    Backdrop { sprite: "hero_hall" }
    RoundButton {
        objectName: "back"
        x: 30
        y: 24
        icon: "ui_arrow"
        iconRotation: 180
        onClicked: context.Exit()
    }
    Ribbon {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        text: term("RentalShop_Self_Title")
    }
    CurrencyChip {
        objectName: "diamonds"
        anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 40 }
        icon: "UA06205"
        color: Theme.cyan
        text: context.MyDiamondText
    }

    Flickable {
        x: 30
        y: 160
        width: 170
        height: window.height - 190
        contentHeight: column.height
        clip: true

        // Placed by index rather than by a Column, whose positioning waits for a polish that a rebuilt model may not
        // get before the next tap.
        Item {
            id: column
            width: 150
            height: window.heroes.length * 124 - 12

            Repeater {
                model: window.heroes
                Card {
                    objectName: "hero" + (index + 1)
                    y: index * 124
                    width: 150
                    height: 112
                    radius: 30
                    selected: modelData.chosen
                    onClicked: context.ChooseCharacter(index + 1)

                    Picture { anchors { fill: parent; margins: 10 } sprite: modelData.icon }
                }
            }
        }
    }

    Item {
        id: showcase
        x: 260
        y: 160
        width: window.width - 260 - 720
        height: window.height - 220

        Rays { anchors.centerIn: face; width: 720; height: 720; opacity: 0.5 }
        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: -90 }
            width: 640
            height: 213
            sprite: "hero_pedestal"
        }
        Picture {
            id: face
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -60 }
            width: 420
            height: 420
            sprite: context.Icon
        }
        RoundButton {
            objectName: "colourLeft"
            anchors { right: face.left; rightMargin: 30; verticalCenter: face.verticalCenter }
            icon: "ui_arrow"
            iconRotation: 180
            onClicked: context.ChangeColorLeft()
        }
        RoundButton {
            objectName: "colourRight"
            anchors { left: face.right; leftMargin: 30; verticalCenter: face.verticalCenter }
            icon: "ui_arrow"
            onClicked: context.ChangeColorRight()
        }
        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: 150 }
            size: Theme.body
            color: Theme.lilac
            text: term("RentalShop_Self_Colour")
        }
    }

    Item {
        anchors { right: parent.right; rightMargin: 40 }
        y: 170
        width: 640
        height: window.height - 230

        Plate { anchors.fill: parent }
        Heading {
            objectName: "name"
            x: 40
            y: 36
            width: parent.width - 80
            size: Theme.title
            text: context.Name
        }
        Well {
            x: 36
            y: 130
            width: parent.width - 72
            height: parent.height - 370
            Paragraph {
                anchors { fill: parent; margins: 24 }
                size: Theme.small + 4
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                text: context.Info
            }
        }
        IconValue {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: action.top; bottomMargin: 24 }
            visible: window.button === "Buy"
            icon: "UA06205"
            size: Theme.large
            color: Theme.cyan
            text: context.CostText
        }
        Button {
            id: action
            objectName: "action"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            width: 460
            height: 140
            radius: 48
            size: 56
            interactable: window.button !== "Equiped"
            tint: window.button === "Buy" ? Theme.gold : window.button === "Equip" ? Theme.mint : Theme.grey
            icon: window.button === "Equiped" ? "ui_check" : ""
            text: term("RentalShop_Self_" + window.button)
            onClicked: window.button === "Buy" ? context.Buy() : context.Equip()
        }
    }
}
