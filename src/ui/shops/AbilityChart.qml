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
    // Off where a layout puts labels of its own at labelCentre().
    property bool labelsShown: true

    // Where the caption of the corner goes, in the chart's own coordinates.
    function labelCentre(index) {
        const angle = Math.PI / 2 + index * 2 * Math.PI / 5
        return Qt.point(width / 2 + Math.cos(angle) * (radius + 58), height / 2 - Math.sin(angle) * (radius + 40))
    }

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
        model: chart.labelsShown ? chart.axes : []
        Label {
            x: chart.labelCentre(index).x - width / 2
            y: chart.labelCentre(index).y - height / 2
            size: Theme.small
            color: Theme.cream
            text: term(modelData)
        }
    }
}
