// The pieces of one slot: what the hero wears, the free ones and those that other heroes wear. The triggers carry the
// slot's name ("OpenHelmet"), and the drawer slides in from the right.
import QtQuick

WindowRoot {
    id: window

    readonly property var titles: ({ Head: "HeroShop_Equipment_Helmet", Tail: "HeroShop_Equipment_Tail", Treasure: "HeroShop_Equipment_Artifact" })

    Item {
        id: drawer
        // Left of the skins, which shrink to their faces meanwhile.
        x: window.width - width - 206 + (window.shown ? 0 : 120)
        y: 170
        width: 560
        height: 640

        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Panel {
            anchors.fill: parent
            title: term(window.titles[context.Type] || "HeroShop_Equipment_Helmet")
            onCloseClicked: context.Exit()

            Well {
                id: info
                width: parent.width
                height: 118
                Label {
                    anchors { fill: parent; margins: 16 }
                    size: Theme.small
                    color: context.IsHaveInfo ? Theme.cream : Theme.lilac
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                    text: context.IsHaveInfo ? context.Info : term("HeroShop_Equipment_NothingWorn")
                }
            }
            ScrollList {
                anchors { fill: parent; topMargin: info.height + 16 }
                model: context.ItemEquipment
                emptyText: term("HeroShop_Equipment_Empty")

                delegate: ListRow {
                    objectName: "piece_" + row.ID
                    width: ListView.view.rowWidth
                    height: 128
                    selected: row.Type === "Equiped"

                    Picture { x: 14; y: 10; width: 108; height: 108; sprite: row.RarityIcon }
                    Picture { x: 26; y: 22; width: 84; height: 84; sprite: row.Icon }
                    Heading { x: 136; y: 16; width: parent.width - 136 - 140 - 28; size: 30; text: row.Name }
                    Row {
                        x: 138
                        y: 70
                        spacing: 8
                        visible: row.Type === "OtherPeopleEquiped"
                        Portrait { width: 44; height: 44; sprite: row.OtherSnakeIcon }
                        Label { anchors.verticalCenter: parent.verticalCenter; size: Theme.small; color: Theme.lilac; text: term("HeroShop_Equipment_WornElsewhere") }
                    }
                    Label {
                        x: 140
                        y: 74
                        visible: row.Type === "Equiped"
                        size: Theme.small
                        color: Theme.mint
                        text: term("HeroShop_Equipment_Worn")
                    }
                    Button {
                        objectName: row.Type === "Equiped" ? "takeoff" : "equip"
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        width: 140
                        height: 80
                        size: 28
                        tint: row.Type === "Equiped" ? Theme.coral : Theme.mint
                        text: term(row.Type === "Equiped" ? "HeroShop_Equipment_TakeOff" : "HeroShop_Equipment_Equip")
                        onClicked: row.Type === "Equiped" ? row.Disarm() : row.Equip()
                    }
                }
            }
        }
    }
}
