import QtQuick

Popup {
    id: window

    title: term("Lobby_Self_Missions")
    panelWidth: 1440
    panelHeight: 860
    onCloseClicked: context.Exit()

    Well {
        anchors.fill: parent

        ScrollList {
            id: missions
            anchors { fill: parent; margins: 18; rightMargin: 4 }
            model: context.ItemTask
            emptyText: term("Lobby_TaskGuidance_None")
            delegate: ListRow {
                id: mission

                readonly property string status: row.ReceiveType
                readonly property bool failed: row.RequestType === "Fail"

                objectName: "mission" + index
                height: failed ? 300 : 188
                selected: !failed && status === "UnReceive"

                Paragraph {
                    id: error
                    anchors { fill: parent; margins: 24 }
                    visible: mission.failed
                    size: 38
                    color: Theme.lilac
                    text: row.ErrorInfo
                }
                Item {
                    anchors.fill: parent
                    visible: !mission.failed

                    Picture { x: 24; y: 30; width: 128; height: 128; sprite: "Icon_Missions" }
                    Heading { id: name; x: 176; y: 18; width: 640; size: 44; text: row.Name }
                    ProgressBar {
                        id: progress
                        x: 180
                        y: 86
                        width: 620
                        height: 50
                        value: row.ReachPer
                        text: row.Info
                    }
                    IconValue { id: clock; x: 180; y: 144; size: 28; icon: "Icon_Time"; color: Theme.lilac; text: term("Lobby_TaskGuidance_Reset") + " " + row.CountDownTime }
                    IconValue { id: reward; anchors { right: parent.right; rightMargin: 340; verticalCenter: parent.verticalCenter } icon: "UA06205"; size: 52; color: Theme.cyan; text: row.Diamond }
                    Button {
                        id: claim
                        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                        width: 290
                        height: 110
                        visible: mission.status !== "Received"
                        interactable: mission.status === "UnReceive"
                        tint: interactable ? Theme.gold : Theme.grey
                        text: term(interactable ? "Lobby_TaskGuidance_Claim" : "Lobby_TaskGuidance_NotYet")
                        onClicked: row.Receive()
                    }
                    IconValue {
                        id: verdict
                        anchors.centerIn: claim
                        visible: !claim.visible
                        icon: "ui_check"
                        color: Theme.mint
                        text: term("Lobby_TaskGuidance_Done")
                    }
                }
            }
        }
    }
}
