// Beside the turning hero: its abilities with its equipment added, its skills and what it wears. Each corner of the
// chart and each skill opens the info box, which says what it means.
import QtQuick
import Vyperon

WindowRoot {
    id: window

    // Chart order, with the term that names each corner and the one that explains it.
    readonly property var axes: [
        { mark: "InfoUser_Length", name: "AbilityValue_Name_001", info: "AbilityValue_Info_001" },
        { mark: "InfoUser_Appetite", name: "AbilityValue_Name_004", info: "AbilityValue_Info_004" },
        { mark: "InfoUser_Speed", name: "AbilityValue_Name_002", info: "AbilityValue_Info_002" },
        { mark: "InfoUser_Cooldown", name: "AbilityValue_Name_005", info: "AbilityValue_Info_005" },
        { mark: "InfoUser_Agility", name: "AbilityValue_Name_003", info: "AbilityValue_Info_003" }
    ]
    readonly property int skillButtons: 3

    Item {
        x: 184
        y: 150
        width: 520
        height: 680

        Plate { anchors.fill: parent }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 40; text: term("HeroShop_HeroInfo_Title") }
        AbilityChart {
            id: chart
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            // Narrower than the panel by the captions with their buttons.
            width: 340
            height: 340
            labelsShown: false

            Repeater {
                model: window.axes
                Tappable {
                    readonly property point centre: chart.labelCentre(index)

                    x: centre.x - width / 2
                    y: centre.y - height / 2
                    width: caption.implicitWidth + 44
                    height: 48
                    Scene.name: modelData.mark
                    Scene.components: [{ type: "UIInfoWindowTermUser", ID_Title: modelData.name, ID_Context: modelData.info }]

                    Label {
                        id: caption
                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.small
                        color: Theme.cream
                        text: term(modelData.name)
                    }
                    Rectangle {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 36
                        height: 36
                        radius: 18
                        color: Theme.sky
                        border { width: 3; color: Theme.ink }
                        Picture { anchors { fill: parent; margins: 7 } sprite: "ui_info" }
                    }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: chart.bottom; topMargin: 2 }
            spacing: 22

            Repeater {
                model: window.skillButtons
                Tappable {
                    readonly property var skill: index < context.ItemSkill.count ? context.ItemSkill.at(index) : null

                    width: 96
                    height: 96
                    visible: skill !== null
                    Scene.name: "InfoUser_Skill" + index
                    Scene.components: [{ type: "UIInfoWindowUser" }]

                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.well; border { width: 5; color: Theme.gold } }
                    Picture { anchors { fill: parent; margins: 12 } sprite: parent.skill ? parent.skill.Icon : "" }
                }
            }
        }
        HeroEquipSlots {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            cellSize: 96
            model: context.ItemEquip
        }
    }
}
