import QtQuick

WindowRoot {
    id: window

    // Over a room list, the currency that it takes stands out.
    readonly property string inUse: context.IsShowPriceRoom ? context.JoinRoomType : ""

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: context.IsShowBlack ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    Tappable {
        id: profile
        x: 30
        y: 12
        width: 470
        height: 124
        onClicked: context.PersonalInformation()

        Rectangle {
            anchors { fill: parent; leftMargin: 60; topMargin: 26; bottomMargin: 26 }
            radius: height / 2
            color: "#E0170F38"
            border { width: 3; color: Theme.raised }

            Heading { id: name; anchors { fill: parent; leftMargin: 76; rightMargin: 24 } size: 38; text: context.Name }
        }
        Portrait { width: 124; tint: Theme.sky; sprite: context.Avatar }
    }
    Row {
        anchors { left: profile.right; leftMargin: 16; verticalCenter: profile.verticalCenter }

        Repeater {
            model: context.ItemBuff
            Picture {
                id: buff

                readonly property bool highlighted: row.IsShowFx

                width: 92
                height: 92
                sprite: row.Icon
                onHighlightedChanged: if (highlighted) pulse.restart()

                NumberAnimation on scale { id: pulse; running: false; from: 1.8; to: 1; duration: 600; easing.type: Easing.OutBounce }
                Heading { anchors { right: parent.right; bottom: parent.bottom } size: 30; text: Math.max(0, row.Day) }
            }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 190; verticalCenter: profile.verticalCenter }
        spacing: 20

        CurrencyChip { id: diamonds; width: 270; icon: "UA06205"; text: context.Diamand; color: window.inUse === "Standard" ? Theme.cyan : Theme.cream }
        CurrencyChip { id: rubies; width: 240; icon: "UA06206"; text: context.Ruby; color: window.inUse === "Lumora" ? "#FF9AD0" : Theme.cream }
    }
}
