// Reports the time that each frame took, while it runs.
import QtQuick

QtObject {
    id: ticker

    property bool running: false
    property real clock: 0
    property real lastClock: 0

    signal ticked(real seconds)

    onClockChanged: {
        const seconds = clock - lastClock
        lastClock = clock
        if (seconds > 0 && running)
            ticked(seconds)
    }

    NumberAnimation on clock { from: 0; to: 3600; duration: 3600000; loops: Animation.Infinite; running: ticker.running }
}
