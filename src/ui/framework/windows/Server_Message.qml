import QtQuick

Popup {
    id: window

    // For each kind, the terms of its title, text and buttons, and whether it shows the code.
    readonly property var kinds: ({
        UpdateApplication: { title: "001", text: "002", first: "003" },
        MaintenanceDeterminedTime: { title: "004", text: "005", first: "007" },
        Maintenance: { title: "004", text: "005", first: "007", second: "008" },
        MaintenanceExtensionOfTime: { title: "004", text: "006", first: "007" },
        ConnectFail: { title: "009", text: "010", first: "011", coded: true },
        NotConnect: { title: "009", text: "012", first: "015" },
        MultipleConnectFail: { title: "009", text: "016", first: "011", coded: true },
        MoreThanFiveTimesConnectFail: { title: "009", text: "017", first: "011", second: "018", coded: true },
        RoomListFail: { title: "009", text: "019", first: "015", coded: true },
        WaittingRoomFail: { title: "009", text: "020", first: "023", coded: true },
        GamePlayReConnect: { title: "009", text: "021", first: "011", coded: true },
        GamePlayBackLobby: { title: "009", text: "022", first: "023", coded: true },
        GamePlaySynchronizeFail: { title: "009", text: "024", first: "023", coded: true },
        GetBounsFail: { title: "028", text: "025", first: "015", coded: true },
        DepositFail: { title: "028", text: "026", first: "015", coded: true }
    })
    readonly property var kind: kinds[context.Type]

    function words(number) { return number ? term("Server_Message_" + number) : "" }

    title: words(kind.title)
    closable: false
    panelWidth: 1160
    panelHeight: 620

    Well {
        anchors { fill: parent; bottomMargin: 140 }

        SnakeCharacter {
            x: -20
            anchors.verticalCenter: parent.verticalCenter
            size: 340
            animation: ({ "001": "Cheer", "004": "Sleep" })[window.kind.title] ?? "Dizzy"
        }
        Column {
            x: 320
            anchors.verticalCenter: parent.verticalCenter
            spacing: 18

            Paragraph { id: message; width: 710; size: 40; text: window.words(window.kind.text) }
            Paragraph {
                id: code
                width: 710
                maximumLineCount: 2
                visible: text !== ""
                size: 32
                color: Theme.gold
                text: window.kind.coded ? context.Code : context.Type === "MaintenanceDeterminedTime" ? context.RepairTime : ""
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 48

        Button {
            id: second
            width: 400
            visible: text !== ""
            text: window.words(window.kind.second)
            onClicked: context.Button02()
        }
        Button { id: first; width: 400; tint: Theme.gold; text: window.words(window.kind.first); onClicked: context.Button01() }
    }
}
