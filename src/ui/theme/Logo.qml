// The game's name in bouncy letters, over its motto.
import QtQuick

Item {
    id: logo

    property bool chinese: term("Common_Script") === "Han"
    // From 0 to 1 the letters drop in, one after another.
    property real arrival: 1

    width: letters.width
    height: 380

    Row {
        id: letters
        spacing: -50

        Repeater {
            model: ["V", "Y", "P", "E", "R", "O", "N"]
            Heading {
                readonly property real landed: Math.max(0, Math.min(1, logo.arrival * 4 - index / 2))
                y: Math.pow(index - 3, 2) * 4.5 - 40 - 120 * (1 - landed)
                scale: landed * (1 + 0.5 * Math.sin(landed * Math.PI))
                rotation: (index - 3) * 3
                size: 230
                text: modelData
                color: [Theme.gold, Theme.mint, Theme.cyan, "#FF7DB8"][index % 4]
            }
        }
    }
    Ribbon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        scale: 0.85 * Math.max(0, logo.arrival * 4 - 3)
        text: logo.chinese ? "小蛇搶鑽石" : "SNAKE BATTLE"
    }
}
