import QtQuick

WindowRoot {
    id: window

    readonly property bool lively: context.BGType === "Skeletal"
    // The steps report in the words of the log; the player reads a friendlier line for those that have one.
    readonly property var steps: ({ "Query IP": "001", "Query UserServer": "001", "Load All": "002", "Start Auth": "003", "Download": "004" })
    readonly property string step: Object.keys(steps).find(start => context.Message.startsWith(start)) ?? ""

    Backdrop { sprite: context.BackgroundPicture[context.BGIndex] }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 190 }

        component Hero: SnakeCharacter { anchors.bottom: parent.bottom; timeScale: window.lively ? 1 : 0 }
        Hero { x: -850; anchors.bottomMargin: 50; size: 380; hero: "Mochi" }
        Hero { x: 470; anchors.bottomMargin: 50; size: 380; hero: "Finn"; mirrored: true; animation: "Talk" }
        Hero { x: 30; anchors.bottomMargin: -10; size: 490; hero: "Ember"; mirrored: true }
        Hero { x: -520; anchors.bottomMargin: -10; size: 490; animation: "Cheer" }
    }
    Logo { anchors.horizontalCenter: parent.horizontalCenter; y: window.height * 0.25 - 240; chinese: context.Language === "Taiwan" }

    Heading {
        id: message
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: 6 }
        width: 1200
        size: 38
        text: window.step ? term("Loading_Self_" + window.steps[window.step]) + context.Message.match(/\.*$/)[0] : context.Message
    }
    ProgressBar {
        id: bar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
        width: 1200
        height: 58
        tint: Theme.gold
        value: context.ProgressPer
        text: Math.round(ratio * 100) + "%"
    }
    Heading {
        id: version
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 24; bottomMargin: 12 }
        size: Theme.small
        text: context.Version
    }
    Tappable {
        id: touch
        anchors.fill: parent
        visible: context.CanMoveNextScene
        onClicked: context.Touch()

        Heading { anchors.centerIn: parent; size: Theme.title; text: term("Common_TapToContinue") }
    }
}
