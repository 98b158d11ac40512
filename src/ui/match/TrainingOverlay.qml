// The training room's dialog over a dimmed screen, and the line that says what to do next.
import QtQuick

Item {
    id: overlay

    readonly property bool paused: context.Awaited !== "None"

    onPausedChanged: if (!paused) pulse.restart()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: overlay.paused ? 0.6 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.popMs } }
    }
    // While steering or speeding up is awaited, touches go through to the controls.
    Tappable {
        id: cover
        anchors.fill: parent
        visible: context.Awaited === "Tap"
        sound: context.IsRevealed ? "Click" : ""
        onClicked: context.CoverBtn()
    }

    // Low, between the stick and the buttons, so that the snake in the middle and the rivals ahead of it stay in view;
    // high while the snake shows low.
    Plate {
        id: dialog
        width: 940
        height: 250
        anchors.horizontalCenter: parent.horizontalCenter
        y: context.IsHeadLow ? 150 : parent.height - height - 36
        scale: overlay.paused ? 1 : 0
        visible: scale > 0
        Behavior on scale { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack } }

        Picture {
            id: coach
            sprite: "S001_f"
            width: 200
            height: width
            anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter }
        }
        Label {
            id: words
            text: context.Text.slice(0, context.Typed)
            font.pixelSize: 38
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            anchors { fill: parent; leftMargin: 246; rightMargin: 36; topMargin: 32; bottomMargin: 20 }
        }
    }
    Row {
        id: hint
        spacing: 16
        visible: overlay.paused && context.IsRevealed
        anchors.horizontalCenter: parent.horizontalCenter
        y: context.IsHeadLow ? dialog.y + dialog.height + 18 : dialog.y - height - 14

        Heading { text: context.Hint; size: Theme.body; color: Theme.gold }
        Picture {
            sprite: "stick_arrow"
            width: 42
            height: 30
            rotation: 180
            SequentialAnimation on y {
                running: hint.visible
                loops: Animation.Infinite
                NumberAnimation { from: 4; to: 18; duration: 250; easing.type: Easing.OutQuad }
                NumberAnimation { from: 18; to: 4; duration: 250; easing.type: Easing.InQuad }
            }
        }
    }

    Heading {
        id: mission
        text: context.Mission
        color: Theme.gold
        visible: !overlay.paused
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }

        SequentialAnimation on scale {
            id: pulse
            running: false
            loops: 2
            NumberAnimation { from: 1; to: 1.25; duration: 125; easing.type: Easing.OutQuad }
            NumberAnimation { from: 1.25; to: 1; duration: 125; easing.type: Easing.InQuad }
        }
    }
}
