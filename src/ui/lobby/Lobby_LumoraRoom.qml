// The header lies just below this window and does the dimming, so that the balances stay bright.
import QtQuick

WindowRoot {
    Blocker {}
    Tappable { x: 30; y: 12; width: 470; height: 124; onClicked: context.PersonalInformation() }
    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 76 }
        width: 1660
        height: 830
        title: term("Lobby_Self_025")
        onCloseClicked: context.Exit()

        Row {
            spacing: 18

            Repeater { model: context.ItemRoom; Lobby_LumoraRoom_Room { objectName: "room" + index } }
        }
        IconValue {
            id: online
            anchors { left: parent.left; verticalCenter: refresh.verticalCenter }
            icon: "Icon_Friends"
            text: term("Lobby_LumoraRoom_Online") + " " + (context.OnlinePlayerNums || "-")
        }
        Button {
            id: refresh
            anchors { right: parent.right; bottom: parent.bottom }
            width: 300
            height: 88
            text: term("Lobby_LumoraRoom_Refresh")
            onClicked: context.Refresh()
        }
    }
}
