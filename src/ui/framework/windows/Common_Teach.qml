import QtQuick
import Vyperon

WindowRoot {
    id: window

    readonly property bool training: context.SkipType === "BackLobby"
    property Item activeTip: null

    Tappable { id: next; anchors.fill: parent; visible: !window.training; onClicked: context.NextTip() }
    Item {
        anchors.fill: parent
        Scene.name: "Tips"

        Repeater {
            model: ["Lobby_001", "Lobby_002", "Lobby_003", "Lobby_004", "Lobby_005", "Lobby_006", "Lobby_WattingRoom_001",
                    "Lobby_WattingRoom_002", "Gameplay_RespawnView_001", "GamePlay_LeaderBoard_001"]
            Loader {
                anchors.fill: parent
                active: visible
                sourceComponent: TeachTip { tip: modelData; skipSize: Qt.size(skip.width, skip.height) }
                onLoaded: window.activeTip = item
                Scene.name: modelData
                Scene.active: false
            }
        }
    }
    Button {
        id: skip
        x: window.activeTip ? window.activeTip.skipPlace.x : parent.width - width - 32
        y: window.activeTip ? window.activeTip.skipPlace.y : 32
        width: 260
        height: 92
        visible: !window.training && context.CanUseSkip
        icon: "ui_skip"
        iconSize: 40
        text: term("Common_Skip")
        onClicked: context.Skip()
    }
    Button {
        id: backToLobby
        anchors { left: parent.left; top: parent.top; margins: 28 }
        width: 280
        height: 92
        visible: window.training
        tint: Theme.coral
        icon: "ui_arrow"
        iconSize: 40
        iconRotation: 180
        text: term("Common_Teach_Lobby")
        onClicked: context.SkipToLobby()
    }
}
