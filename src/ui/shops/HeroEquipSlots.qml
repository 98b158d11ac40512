// The helmet, tail and artifact that a hero wears, each on its rarity's frame; an empty slot shows its outline.
import QtQuick

Row {
    id: slots

    property var model
    property real cellSize: 124
    readonly property var empties: ["slot_helmet", "slot_tail", "slot_artifact"]

    spacing: 18

    Repeater {
        model: slots.model
        Item {
            width: slots.cellSize
            height: slots.cellSize

            Well { anchors.fill: parent; radius: 24 }
            Picture { objectName: "equipped"; anchors.fill: parent; visible: row.IsEquip; sprite: row.RarityIcon }
            Picture {
                anchors { fill: parent; margins: row.IsEquip ? 12 : 30 }
                opacity: row.IsEquip ? 1 : 0.45
                sprite: row.IsEquip ? row.Icon : slots.empties[index]
            }
        }
    }
}
