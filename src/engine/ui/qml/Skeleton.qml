// The root of a jointed character. Its parts bind their angles and places to `current` and `phase`; this item only
// keeps the time, which stands still while the character is hidden.
import QtQuick

Item {
    id: skeleton

    // The length in seconds of each named animation.
    property var clips: ({})
    // What plays at first, and again whenever `animation` changes.
    property string animation
    property bool loop: true
    property real timeScale: 1

    readonly property var clipNames: Object.keys(clips)
    readonly property string current: track.name
    readonly property bool looping: track.looping
    // From 0 to 1 over the current animation.
    readonly property real phase: track.phase
    readonly property string widgetType: "SkeletalGraphic"

    signal completed(string name)

    function play(name, loop) {
        track.waiting = []
        track.start(name, loop)
    }
    function queue(name, loop) {
        if (track.playing)
            track.waiting.push([name, loop])
        else
            track.start(name, loop)
    }

    // For the parts: a sine of whole `turns` over the animation, and a hump from 0 to 1 to 0 between two phases.
    function wave(turns, lag) { return Math.sin(2 * Math.PI * (phase * turns - (lag ?? 0))) }
    function hump(from, to) { return phase <= from || phase >= to ? 0 : Math.sin(Math.PI * (phase - from) / (to - from)) }

    onAnimationChanged: if (track.ready) play(animation, loop)
    Component.onCompleted: {
        track.ready = true
        play(animation, loop)
    }

    Ticker {
        id: track

        property bool ready: false
        property bool playing: false
        property bool looping: false
        property string name
        property real phase: 0
        property var waiting: []

        function start(clip, loop) {
            if (clip !== "" && !(clip in skeleton.clips))
                throw new Error("no animation is named " + clip)
            phase = 0
            name = clip
            looping = loop
            playing = clip !== ""
        }

        running: playing && skeleton.visible
        onTicked: seconds => {
            const next = phase + seconds * skeleton.timeScale / skeleton.clips[name]
            phase = looping ? next % 1 : Math.min(next, 1)
            if (next < 1)
                return
            const finished = name
            playing = looping
            if (waiting.length > 0)
                start(...waiting.shift())
            skeleton.completed(finished)
        }
    }
}
