import QtQuick
import Vyperon

Item {
    Item {
        anchors.fill: parent
        Scene.name: "FxPool"
        Scene.components: [{ type: "Common_Fx_Layout", FxPool: ".", TouchFx: "TouchFx" }]
    }
}
