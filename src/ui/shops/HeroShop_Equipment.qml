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
        width: 576
        height: 640

        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Panel {
            anchors.fill: parent
            title: term(window.titles[context.Type] || "HeroShop_Equipment_Helmet")
            onCloseClicked: context.Exit()

            Well {
                id: info
                width: parent.width
                // Grows to a third line for a piece of three abilities.
                height: Math.max(118, description.implicitHeight + 28)
                Label {
                    id: description
                    anchors { fill: parent; margins: 14; leftMargin: 16; rightMargin: 16 }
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
                    // The name, on two lines where it needs them, over what wears the piece.
                    Column {
                        x: 136
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - wear.width - wear.anchors.rightMargin - 12
                        spacing: 4
                        Heading { width: parent.width; size: 30; maximumLineCount: 2; horizontalAlignment: Text.AlignLeft; text: row.Name }
                        Row {
                            leftPadding: 4
                            spacing: 6
                            visible: row.Type === "Equiped" || row.Type === "OtherPeopleEquiped"
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                size: Theme.small
                                color: row.Type === "Equiped" ? Theme.mint : Theme.lilac
                                text: term(row.Type === "Equiped" ? "HeroShop_Equipment_Worn" : "HeroShop_Equipment_WornElsewhere")
                            }
                            Portrait { width: 36; height: 36; visible: row.Type === "OtherPeopleEquiped"; sprite: row.OtherSnakeIcon }
                        }
                    }
                    Button {
                        id: wear
                        objectName: row.Type === "Equiped" ? "takeoff" : "equip"
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        width: 156
                        height: 80
                        size: Theme.small
                        tint: row.Type === "Equiped" ? Theme.coral : Theme.mint
                        text: term(row.Type === "Equiped" ? "HeroShop_Equipment_TakeOff" : "HeroShop_Equipment_Equip")
                        onClicked: row.Type === "Equiped" ? row.Disarm() : row.Equip()
                    }
                }
            }
        }
    }
}
