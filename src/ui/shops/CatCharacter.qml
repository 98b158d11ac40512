// The ticket shop's cat, sitting. Animations: Idle, Open (it waves hello) and Close (it curls up).
import QtQuick

Skeleton {
    id: cat

    property color fur: "#FFB04A"
    readonly property real hello: current === "Open" ? Math.sin(Math.PI * phase) : 0
    readonly property real curl: current === "Close" ? phase : 0

    width: 300
    height: 320
    clips: ({ Idle: 3, Open: 1.4, Close: 0.8 })
    animation: "Idle"

    Picture { x: 20; y: 280; width: 260; height: 50; fillMode: Image.Stretch; sprite: "ui_glow"; color: "#A0170F38" }
    // The tail sways behind the body.
    Rectangle {
        x: 200; y: 170; width: 34; height: 130; radius: 17
        color: cat.fur; border { width: 5; color: Theme.ink }
        transformOrigin: Item.Bottom
        rotation: 40 + cat.wave(1) * 12
    }
    Rectangle { x: 50; y: 150 + cat.curl * 30; width: 200; height: 150 - cat.curl * 30; radius: 80; color: cat.fur; border { width: 6; color: Theme.ink } }
    Rectangle { x: 100; y: 190; width: 100; height: 100; radius: 50; color: Qt.lighter(cat.fur, 1.35) }
    Item {
        id: head
        x: 150; y: 110 + cat.curl * 50
        rotation: cat.wave(1, 0.2) * 4

        Repeater {
            model: 2
            Rectangle {
                x: index ? 28 : -88; y: -104; width: 60; height: 60
                color: cat.fur; border { width: 6; color: Theme.ink }
                rotation: 45
                Rectangle { anchors.centerIn: parent; width: 26; height: 26; rotation: 0; color: "#FF9AB8" }
            }
        }
        Rectangle { x: -100; y: -90; width: 200; height: 160; radius: 80; color: cat.fur; border { width: 6; color: Theme.ink } }
        Repeater {
            model: 2
            Item {
                x: index ? 40 : -40; y: -20
                Picture { anchors.centerIn: parent; width: 48; height: 54; sprite: cat.curl > 0.5 ? "snake_lid" : "snake_eye" }
                Picture { x: -14; y: -14; width: 28; height: 28; visible: cat.curl <= 0.5; sprite: "snake_pupil" }
            }
        }
        Rectangle { x: -10; y: 10; width: 20; height: 14; radius: 7; color: "#FF6F91" }
        Repeater {
            model: 4
            Rectangle {
                x: index < 2 ? -96 : 36; y: 16 + (index % 2) * 16; width: 60; height: 4
                color: Theme.ink
                rotation: (index % 2 ? 8 : -8) * (index < 2 ? 1 : -1)
            }
        }
    }
    // The paw that waves.
    Rectangle {
        x: 40; y: 190; width: 46; height: 90; radius: 23
        color: cat.fur; border { width: 5; color: Theme.ink }
        transformOrigin: Item.Bottom
        rotation: -cat.hello * 70
    }
}
