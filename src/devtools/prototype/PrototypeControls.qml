// The prototype's controls: a press anywhere steers, and the buttons on the right call the manager.
import QtQuick
import Vyperon

Item {
    Item {
        anchors.fill: parent
        objectName: "Stick"
        Scene.name: "Stick"
        Scene.components: [{ type: "PrototypeStick" }]
    }
    Column {
        anchors { right: parent.right; top: parent.top; margins: 24 }
        spacing: 12
        Repeater {
            model: [
                ["Grow", "Snake_AddBody"], ["Die", "Snake_Death"], ["New snake", "Snake_Resurrection"],
                ["Rival", "NewSnakeAI"], ["Energy", "Spawning_SmallEnergy"], ["Big energy", "Spawning_BigEnergy"],
                ["Diamonds", "Spawning_Diamond"], ["Storm", "FX_StormCircle"], ["Flash", "FX_PlayerDeath"]
            ]
            Button {
                width: 260
                height: 76
                text: modelData[0]
                objectName: modelData[1]
                onClicked: context[modelData[1]]()
            }
        }
    }
    Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
        width: 300
        height: 96
        visible: context.ExpressionShown
        tint: Theme.gold
        text: "GG!"
        objectName: "Expression"
        onClicked: context.Player_OpenExpressionToScene()
    }
}
