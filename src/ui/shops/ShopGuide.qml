// A floor's guide with its speech bubble. Code reaches them as "Guide" and "Bubble".
import Vyperon
import QtQuick

Item {
    id: guide

    property string hero: "Sprout"
    property string name
    property real size: 330

    width: size + 500
    height: size + 60

    Picture { x: size * 0.05; y: size * 0.9; width: size * 0.9; height: size * 0.2; fillMode: Image.Stretch; sprite: "ui_glow"; color: "#A0170F38" }
    SnakeCharacter {
        y: 40
        size: guide.size
        hero: guide.hero
        animation: "Idle_01"
        Scene.name: "Guide"
        Scene.components: [{ type: "SkeletalCharacterUser", IsLoop: false }]
    }
    Rectangle {
        x: guide.size * 0.16
        y: guide.size * 0.98
        width: guide.size * 0.68
        height: 52
        radius: 26
        color: Theme.ink
        border { width: 3; color: Theme.gold }

        Heading { anchors.centerIn: parent; width: parent.width - 20; size: 30; color: Theme.gold; text: guide.name }
    }
    SpeechBubble {
        x: guide.size * 0.92
        y: 10
        width: 430
        height: 150
        state: "Close"
        Scene.name: "Bubble"
        Scene.components: [{
            type: "SkeletalDialogUser", Text_Content: "#Bubble", ShowTime: 5,
            Event_Use: [{ Target: "#Bubble", Command: "SetTrigger", Argument: "Open" }],
            Event_UnUse: [{ Target: "#Bubble", Command: "SetTrigger", Argument: "Close" }]
        }]
    }
}
