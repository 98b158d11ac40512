import QtQuick

WaitingRoomFrame {
    title: context.JoinRoomType === "Game1" ? term("Lobby_Self_002") : context.Title
    currency: "U005"
    pool: context.DiamondPool
    seconds: context.Time
    people: places.taken + "/20"
    readyShare: context.FastStartNums / context.FastStartMax
    isReady: context.IsUseFastStartGame
    onExitClicked: context.BackLobby()
    onReadyClicked: context.SwitchUseFastStartGame()

    Flow {
        id: places

        readonly property int taken: Array.from(children).filter(child => child.taken).length

        anchors.fill: parent

        Repeater {
            model: context.ItemPlayer
            Seat {
                objectName: "seat" + index
                among: context.ItemPlayer.count
                taken: row.ShowType !== "NotJoin"
                own: row.ShowType === "Me"
                ready: row.IsReady
                name: row.Name
                face: row.Avatar
                currency: "UA06205"
                amount: row.Diamond
            }
        }
    }
}
