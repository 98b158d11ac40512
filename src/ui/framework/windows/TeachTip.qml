// One tip: the screen dimmed but for the item that holds the tip's TipAnchor, a pointing hand, and a guide's words.
import QtQuick

Item {
    id: view

    property string tip
    property rect spot: Qt.rect(width / 2, 0, 0, 0)
    property real bob: 0
    readonly property bool pointing: spot.width > 0
    readonly property bool spotIsLow: spot.y + spot.height / 2 > height / 2

    // The item may be popping in, or may only come with the server's answer.
    Ticker {
        running: true
        onTicked: seconds => {
            view.bob += seconds * 6
            const anchor = TipAnchors.find(view.tip)
            view.spot = anchor ? view.mapFromItem(anchor, -16, -16, anchor.width + 32, anchor.height + 32)
                               : Qt.rect(view.width / 2, 0, 0, 0)
        }
    }
    Repeater {
        model: 4
        Rectangle {
            readonly property bool beside: index >= 2
            readonly property int spotTop: view.spot.top
            readonly property int spotBottom: view.spot.bottom
            x: index === 3 ? view.spot.right : 0
            y: index === 0 ? 0 : beside ? spotTop : spotBottom
            width: index === 2 ? view.spot.left : view.width - x
            height: index === 0 ? spotTop : beside ? spotBottom - spotTop : view.height - y
            color: "#A00E0926"
        }
    }
    Rectangle {
        x: view.spot.x - 8
        y: view.spot.y - 8
        width: view.spot.width + 16
        height: view.spot.height + 16
        visible: view.pointing
        radius: 24
        color: "transparent"
        border { width: 11; color: Theme.gold }
    }
    Picture {
        readonly property real gap: 12 * Math.sin(view.bob) - 24
        x: view.spot.x + view.spot.width / 2 - width / 2
        y: view.spotIsLow ? view.spot.top - height - gap : view.spot.bottom + gap
        visible: view.pointing
        rotation: view.spotIsLow ? 180 : 0
        sprite: "teach_hand"
    }
    Item {
        x: (view.width - width) / 2
        y: !view.pointing ? (view.height - height) / 2
           : view.spotIsLow ? Math.max(130, view.spot.top - height - 150)
           : Math.min(view.height - height - 20, view.spot.bottom + 150)
        width: 1180
        height: 340

        SnakeCharacter { size: 340; animation: "Talk" }
        SpeechBubble {
            id: bubble
            x: 340
            y: 40
            width: 840
            height: 250
            text: term("Common_Teach_" + view.tip)
        }
        Label {
            anchors { right: bubble.right; bottom: bubble.bottom; rightMargin: 40; bottomMargin: 16 }
            size: 28
            color: Theme.violet
            opacity: 0.6 + 0.4 * Math.abs(Math.sin(view.bob / 4))
            text: term("Common_TapToContinue")
        }
    }
}
