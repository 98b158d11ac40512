// The notices of the own snake's deaths, stacked above the bottom edge, below the death screen's panel: who did it,
// and what was lost.
import QtQuick

WindowRoot {
    anchors.fill: parent

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        spacing: 14

        Repeater {
            model: context.ItemInfo
            Item {
                id: notice
                objectName: "notice" + index
                width: 980
                height: 104
                opacity: row.IsShown ? 1 : 0
                scale: row.IsShown ? 1 : 0.7

                Behavior on opacity { NumberAnimation { duration: Theme.popMs } }
                Behavior on scale { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack } }

                Plate { anchors.fill: parent; radius: 52; tint: "#5A1E4A"; rim: Theme.coral }
                Row {
                    anchors.centerIn: parent
                    spacing: 16

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 620)
                        size: 36
                        text: row.Type === "Killed" ? term("GamePlay_Info_001").replace("{0}", row.Killed)
                                                    : term("GamePlay_Info_002").replace("{0}", row.Suicide)
                    }
                    IconValue {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 40
                        color: Theme.coral
                        icon: row.RoomType === "Lumora" ? "UA06206" : "UA06205"
                        text: (row.LostCurrency === "0" ? "" : "-") + row.LostCurrency
                    }
                }
            }
        }
    }
}
