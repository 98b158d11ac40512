// Two banks of cloud that close over the screen. Triggers: "In", "Out", "InAndOut" and "Drifting".
import QtQuick

Item {
    id: curtain

    // 0 is out of sight and 1 closed.
    property real cover: 0
    property real sway: 0

    onStateChanged: {
        motion.stop()
        if (state === "")
            return
        const goal = state === "Out" ? 0 : state === "Drifting" ? 0.3 : 1
        first.to = goal
        second.to = state === "InAndOut" ? 0 : goal
        motion.start()
    }

    SequentialAnimation {
        id: motion
        NumberAnimation { id: first; target: curtain; property: "cover"; duration: 800; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 300 }
        NumberAnimation { id: second; target: curtain; property: "cover"; duration: 800; easing.type: Easing.InOutQuad }
    }
    NumberAnimation on sway { from: 0; to: 2 * Math.PI; duration: 5000; loops: Animation.Infinite; running: clouds.visible }

    Item {
        id: clouds
        anchors.fill: parent
        visible: curtain.cover > 0

        Blocker { visible: curtain.state === "In" }
        Repeater {
            model: 2
            Item {
                id: bank
                readonly property real edge: curtain.height * 0.6
                anchors.fill: parent
                visible: curtain.cover < 1
                rotation: index * 180

                Item {
                    x: curtain.cover * (curtain.width / 2 + bank.edge * 0.8) - bank.edge + 16 * Math.sin(curtain.sway + index)

                    Rectangle { x: 2 - width; width: curtain.width / 2; height: curtain.height; color: "#F4F0FF" }
                    Picture { width: bank.edge; height: curtain.height; fillMode: Image.Stretch; mipmap: false; sprite: "cloud_bank" }
                }
            }
        }
        Item {
            anchors.fill: parent
            opacity: Math.max(0, curtain.cover * 5 - 4)

            Backdrop { sprite: "cloud_sea" }
            Logo { anchors.centerIn: parent; scale: 0.7 + 0.015 * Math.sin(curtain.sway * 2) }
        }
    }
}
