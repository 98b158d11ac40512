// The root of a window's layout. The triggers "Open" and "Close" fade it; closed, it is hidden and takes no input.
import QtQuick

Item {
    property bool shown: state.startsWith("Open")

    enabled: shown
    visible: shown || opacity > 0
    opacity: shown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 120 } }
}
