// The root of a film drawn live. Its actors bind to `time`, in seconds; ended() is raised once, at `duration`.
import QtQuick

Item {
    id: movie

    property real duration: 1
    property real time: 0
    readonly property string widgetType: "VideoPlayer"

    signal ended

    // From 0 to 1 between two times, easing in and out.
    function between(from, to) {
        const t = Math.max(0, Math.min(1, (time - from) / (to - from)))
        return t * t * (3 - 2 * t)
    }

    Ticker {
        running: movie.visible && movie.time < movie.duration
        onTicked: seconds => {
            // A stall, such as the loading of the scene, must not skip a part of the film.
            movie.time = Math.min(movie.duration, movie.time + Math.min(seconds, 0.25))
            if (movie.time === movie.duration)
                movie.ended()
        }
    }
}
