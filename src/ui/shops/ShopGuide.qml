// A floor's guide with its speech bubble. Code reaches them as "Guide" and "Bubble".
import Vyperon
import QtQuick

Item {
    id: guide

    property string hero: "Sprout"
    property string name
    // The guide stands in the floor bar's column, between its buttons and Exit, and speaks from below its bubble so
    // that no good is covered. It grows with the room that the screen's shape leaves it.
    readonly property real bubbleHeight: 156
    readonly property real size: Math.min(230, (height - bubbleHeight - 8) / 0.98)

    x: 14
    y: (parent.height - 1080) / 2 + 655
    width: 286
    height: parent.height - 138 - y

    Picture { x: (guide.width - size) / 2 + size * 0.05; y: bubbleHeight + size * 0.9 - 44; width: size * 0.9; height: size * 0.2; fillMode: Image.Stretch; sprite: "ui_glow"; color: "#A0170F38" }
    SnakeCharacter {
        x: (guide.width - size) / 2
        y: bubbleHeight - 4
        size: guide.size
        hero: guide.hero
        animation: "Idle_01"
        Scene.name: "Guide"
        Scene.components: [{ type: "SkeletalCharacterUser", IsLoop: false }]
    }
    Rectangle {
        x: (guide.width - width) / 2
        y: bubbleHeight - 4 + guide.size * 0.98 - 40
        width: Math.max(guide.size * 0.68, 150)
        height: 52
        radius: 26
        color: Theme.ink
        border { width: 3; color: Theme.gold }

        Heading { anchors.centerIn: parent; width: parent.width - 20; size: 30; color: Theme.gold; text: guide.name }
    }
    SpeechBubble {
        width: guide.width
        height: bubbleHeight
        speaksFromBelow: true
        state: "Close"
        Scene.name: "Bubble"
        Scene.components: [{
            type: "SkeletalDialogUser", Text_Content: "#Bubble", ShowTime: 5,
            Event_Use: [{ Target: "#Bubble", Command: "SetTrigger", Argument: "Open" }],
            Event_UnUse: [{ Target: "#Bubble", Command: "SetTrigger", Argument: "Close" }]
        }]
    }
}
