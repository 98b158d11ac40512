// The lobby hero shop's panel beside its preview: abilities, skills and, when switched on, the worn equipment.
import QtQuick

Item {
    id: panel

    implicitWidth: 560
    implicitHeight: 880

    Plate { anchors.fill: parent }
    AbilityChart { id: chart; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 480; height: 480 }
    HeroSkillIcons {
        anchors { horizontalCenter: parent.horizontalCenter; top: chart.bottom; topMargin: 30 }
        model: context.ItemSkill
    }
    HeroEquipSlots {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        visible: context.IsShowEquip
        model: context.ItemEquip
    }
}
