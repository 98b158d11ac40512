// An emoticon that pops up and wiggles. Played once, it shrinks away at its end; "_non" is its still picture.
import QtQuick

Skeleton {
    id: emoticon

    readonly property bool still: current.endsWith("_non")

    width: 170
    height: 170
    clips: [1, 2, 3, 4, 5, 6, 7, 8].reduce((all, number) => Object.assign(all, {
        ["U0900" + number + "_Idle01"]: 2.4, ["U0900" + number + "_non"]: 0.01
    }), {})

    Rectangle {
        anchors { fill: parent; margins: -16 }
        visible: !emoticon.looping && !emoticon.still
        scale: face.scale
        radius: width / 2
        color: Theme.cream
        border { width: 5; color: Theme.ink }
    }
    Picture {
        id: face
        anchors.fill: parent
        sprite: emoticon.current.split("_")[0]
        rotation: 10 * emoticon.wave(3)
        scale: (emoticon.looping || emoticon.still ? 1 : Math.min(1, emoticon.phase * 12, (1 - emoticon.phase) * 10)) + 0.3 * emoticon.hump(0.04, 0.22)
    }
}
