// The five abilities as a radar chart over a web of rings. The coloured shape is marked for the code, which tweens it.
import QtQuick
import Vyperon

Item {
    id: chart

    property string mark: "Ability"
    // Corners counter-clockwise from the top, as the code fills them.
    readonly property var axes: ["AbilityValue_Name_001", "AbilityValue_Name_004", "AbilityValue_Name_002",
        "AbilityValue_Name_005", "AbilityValue_Name_003"]
    readonly property real radius: width * 0.36

    implicitWidth: 460
    implicitHeight: 460

    Picture { anchors.centerIn: parent; width: parent.width; height: parent.height; sprite: "ability_web" }
    Item {
        property string widgetType: "PolygonImage"

        anchors.centerIn: parent
        width: chart.radius * 2
        height: width
        Scene.name: chart.mark
        Scene.widget: ({ Tint: "#FFC53DC8", IsHitTarget: false, edgeWeights: { Weights: [0.05, 0.05, 0.05, 0.05, 0.05] } })
        Scene.components: [{ type: "PolygonImageUser", MyData: { StartHeight: 0.05, ShowTime: 0.35 } }]
    }
    Repeater {
        model: chart.axes
        Label {
            readonly property real angle: Math.PI / 2 + index * 2 * Math.PI / 5
            x: chart.width / 2 + Math.cos(angle) * (chart.radius + 58) - width / 2
            y: chart.height / 2 - Math.sin(angle) * (chart.radius + 40) - height / 2
            size: Theme.small
            color: Theme.cream
            text: term(modelData)
        }
    }
}
