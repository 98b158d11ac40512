// Beside the turning hero: its abilities with its equipment added, its skills and what it wears.
import QtQuick

WindowRoot {
    id: window

    Item {
        x: 184
        y: 150
        width: 520
        height: 680

        Plate { anchors.fill: parent }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 40; text: term("HeroShop_HeroInfo_Title") }
        AbilityChart { id: chart; anchors.horizontalCenter: parent.horizontalCenter; y: 86; width: 380; height: 380 }
        HeroSkillIcons {
            anchors { horizontalCenter: parent.horizontalCenter; top: chart.bottom; topMargin: 2 }
            iconSize: 96
            model: context.ItemSkill
        }
        HeroEquipSlots {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            cellSize: 96
            model: context.ItemEquip
        }
    }
}
