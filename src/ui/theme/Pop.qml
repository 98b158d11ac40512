// A quick swell and settle of an item whose content has just changed. Code fires it as a trigger: give the item
// `onStateChanged: if (state === "Switch") pop.restart()`, or the trigger that it answers.
import QtQuick

SequentialAnimation {
    property Item item
    property real swell: 1.06

    NumberAnimation { target: item; property: "scale"; from: 1; to: swell; duration: Theme.popMs * 0.4; easing.type: Easing.OutQuad }
    NumberAnimation { target: item; property: "scale"; to: 1; duration: Theme.popMs * 0.6; easing.type: Easing.OutBack }
}
