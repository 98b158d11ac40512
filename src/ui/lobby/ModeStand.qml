// One play mode on the lobby's turntable: its character on a podium. The item's origin is the podium's middle.
import QtQuick
import Vyperon

Item {
    id: stand

    property int mode
    property string title
    property string hero
    property string emblem
    property color tint
    // 0 in front, 1 to the right, -1 to the left.
    readonly property int place: (mode - context.NowUseMoveButtonIndex + 4) % 3 - 1

    x: place * 520
    y: place === 0 ? 0 : -40
    z: place === 0 ? 1 : 0
    scale: place === 0 ? 1 : 0.62

    Behavior on x { NumberAnimation { duration: 240; easing.type: Easing.OutQuad } }
    Behavior on y { NumberAnimation { duration: 240 } }
    Behavior on scale { NumberAnimation { duration: 240; easing.type: Easing.OutBack } }

    component Character: SnakeCharacter { x: -260; y: -470; size: 520; hero: stand.hero }

    Item {
        Scene.name: "Mode" + stand.mode
        Scene.components: [{
            type: "Lobby_Self_SkeletalPos", Obj_UnSelect: "Asleep", Obj_UnLock: "Locked", Obj_ActivaingAnim: "Cheering",
            Obj_IdleAnim: "Idle", Fx_Idle: "Glow"
        }]

        Item {
            Scene.name: "Glow"
            Scene.components: [{ type: "CanvasGroup" }]

            Rays { x: -400; y: -660; width: 800; height: 800; visible: stand.place === 0; color: "#C0FFF6D9" }
        }
        Picture { x: -280; y: -70; sprite: "lobby_podium"; color: stand.tint }
        Character { animation: "Sleep"; Scene.name: "Asleep" }
        Character { animation: "Cheer"; loop: false; Scene.name: "Cheering" }
        Character { Scene.name: "Idle"; Scene.components: [{ type: "CanvasGroup" }] }
        Picture { x: -120; y: -250; width: 240; height: 240; sprite: "ui_lock"; Scene.name: "Locked" }
    }
    Picture {
        x: 130
        y: -130
        width: 150
        height: 150
        rotation: 12
        sprite: stand.emblem

        Twinkle { x: 84; y: -10; lag: 230 * stand.mode }
    }
    Heading { x: -250; y: 50; width: 500; size: 66; color: "white"; text: stand.title }
    Tappable {
        objectName: "mode" + stand.mode
        x: -270
        y: -440
        width: 540
        height: 580
        onClicked: context.NowUseMoveButtonIndex = stand.mode
    }
}
