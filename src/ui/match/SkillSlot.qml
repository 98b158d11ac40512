// The button of one skill slot: the skill's icon, a shade that drains away as the skill cools down, the seconds left,
// and a flash when it becomes ready or is used. The slot's component fills in the icon and the shade.
import QtQuick
import Vyperon

Item {
    id: slot

    width: 150
    height: width

    Picture {
        sprite: "fx_glow"
        color: Theme.gold
        anchors { fill: parent; margins: -40 }
        opacity: ready.visible ? 0.55 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
    Picture { id: ready; anchors.fill: parent; Scene.name: "Ready"; Scene.active: false }
    Picture { anchors.fill: parent; color: "#9A94B8"; Scene.name: "Cooling" }

    // The share of the cool-down that has passed, 0 to 1.
    Item {
        id: shade

        property real fill: 1

        anchors.fill: parent
        Scene.name: "Cooldown"

        Item {
            width: parent.width
            height: parent.height * (1 - Math.min(1, Math.max(0, shade.fill)))
            clip: true

            Picture { sprite: "skill_shade"; width: slot.width; height: slot.height; color: "#8C231A4F" }
        }
    }

    Item {
        id: flash

        anchors.fill: parent
        Scene.name: "Flash"
        onStateChanged: if (state !== "") burst.restart()

        Picture {
            id: ring
            sprite: "fx_ring"
            anchors.centerIn: parent
            width: parent.width * 1.6
            height: width
            opacity: 0
        }
        ParallelAnimation {
            id: burst
            NumberAnimation { target: ring; property: "scale"; from: 0.6; to: 1.3; duration: 420; easing.type: Easing.OutQuad }
            NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 420 }
        }
    }
}
