// What the player plays with: the joystick, which takes the whole screen, and the buttons above it.
import QtQuick
import Vyperon

Item {
    Item {
        id: joystick

        // Where the ring rests, as shares of the screen from its lower left corner.
        readonly property var home: [0.125, 0.21]

        anchors.fill: parent
        Scene.name: "Joystick"
        Scene.widget: ({ Pivot: home })
        Scene.components: [
            { type: "CanvasGroup" },
            { type: "FixedJoystickHandler", radius: 62, CircleRange: "Ring", CircleHead: "Knob", Arrow: "Ring/Arrow" },
            { type: "GamePlayUI_PlayerMove", Joystick: "." }
        ]

        Picture {
            id: ring
            sprite: "stick_ring"
            x: joystick.width * joystick.home[0] - width / 2
            y: joystick.height * (1 - joystick.home[1]) - height / 2
            Scene.name: "Ring"

            Picture {
                sprite: "stick_arrow"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
                Scene.name: "Arrow"
                Scene.active: false
            }
        }
        Picture {
            sprite: "stick_knob"
            anchors.centerIn: ring
            Scene.name: "Knob"
            Scene.active: false
        }
    }

    Item {
        anchors.fill: parent
        Scene.name: "Buttons"
        Scene.components: [{
            type: "GamePlayUI_SkillButtonManager", BigSkill: "Speed", DragSkill: "Jump", Skills: ["Skill0", "Skill1"],
            Button_Flows: ["Speed/Idle", "Speed/Glow", "Speed/Held"]
        }]

        Item {
            id: speed
            width: 230
            height: width
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 60; bottomMargin: 70 }
            Scene.name: "Speed"
            Scene.components: [{ type: "GamePlayUI_SkillButtonData" }]

            Picture {
                sprite: "fx_glow"
                color: Theme.gold
                anchors { fill: parent; margins: -130 }
                Scene.name: "Glow"
                Scene.active: false
            }
            Picture { sprite: "control_speed"; anchors.fill: parent; Scene.name: "Idle" }
            Picture { sprite: "control_speed_held"; anchors.fill: parent; Scene.name: "Held"; Scene.active: false }
            Heading {
                text: term("GamePlay_Control_Speed")
                size: Theme.small
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
            }
        }
        Repeater {
            model: 2

            SkillSlot {
                // Over the speed button, the first one nearer the jump button.
                readonly property var places: [[-150, 250], [40, 300]]

                x: speed.x + places[index][0]
                y: speed.y - places[index][1] + speed.height - height
                Scene.name: "Skill" + index
                Scene.components: [{
                    type: "GamePlayUI_SkillButtonData", Index: index, Image_CD: "Cooldown", Image_Skill: "Ready",
                    UnImage_Skill: "Cooling", Time_Particle: "Flash", Press_Particle: "Flash"
                }]
            }
        }
        Item {
            id: jump
            width: 150
            height: width
            anchors { right: speed.left; bottom: speed.bottom; rightMargin: 40 }
            Scene.name: "Jump"
            Scene.components: [{ type: "GamePlayUI_SkillButtonData" }]

            Picture { sprite: "control_jump"; anchors.fill: parent }
            Heading {
                text: term("GamePlay_Control_Jump")
                size: Theme.small
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
            }
        }
    }

    Picture {
        sprite: "signal_0"
        height: 40
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 12; bottomMargin: 20 }
        Scene.name: "Delay"
        Scene.components: [{ type: "PinTest", Ims: ["signal_0", "signal_1", "signal_2", "signal_3"] }]
    }
}
