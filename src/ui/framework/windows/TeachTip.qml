// One tip: the screen dimmed but for the item that holds the tip's TipAnchor, a pointing hand, and a guide's words.
// The hand, the guide and the skip button keep clear of the item and of what its anchor asks to keep in view.
import QtQuick

Item {
    id: view

    property string tip
    property rect spot: Qt.rect(width / 2, 0, 0, 0)
    // What else the step is about, in this item's space.
    property var keep: []
    property real bob: 0
    // The skip button's size; the tip says where it may go.
    property size skipSize: Qt.size(0, 0)
    readonly property bool pointing: spot.width > 0
    readonly property rect clear: pointing ? keep.reduce(unite, spot) : Qt.rect(0, 0, 0, 0)
    readonly property rect guideRect: placeGuide(clear, width, height)
    readonly property real guideScale: guideRect.width / guide.width
    readonly property var hand: placeHand(spot, clear, guideRect, width, height)
    readonly property point skipPlace: placeSkip()

    readonly property int margin: 24
    readonly property int handRoom: 150

    function unite(a, b) {
        const left = Math.min(a.x, b.x), top = Math.min(a.y, b.y)
        return Qt.rect(left, top, Math.max(a.x + a.width, b.x + b.width) - left,
                       Math.max(a.y + a.height, b.y + b.height) - top)
    }
    function hits(a, b) {
        return a.width > 0 && b.width > 0 && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
               && b.y < a.y + a.height
    }
    function fits(r, w, h) { return r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h }

    // Below or above the spot, else below or above all that is kept in view, else beside it and smaller, else where
    // it was.
    function placeGuide(c, w, h) {
        const gw = guide.width, gh = guide.height
        if (!pointing)
            return Qt.rect((w - gw) / 2, (h - gh) / 2, gw, gh)
        const middle = (w - gw) / 2
        const taken = [spot].concat(keep)
        const free = r => fits(Qt.rect(r.x, r.y - margin, r.width, r.height + 2 * margin), w, h)
                          && !taken.some(t => hits(r, t))
        const lowFirst = spot.y + spot.height / 2 > h / 2
        const around = r => {
            const below = Qt.rect(middle, r.y + r.height + handRoom, gw, gh)
            const above = Qt.rect(middle, r.y - handRoom - gh, gw, gh)
            return lowFirst ? [above, below] : [below, above]
        }
        for (const r of around(spot).concat(around(c)))
            if (free(r))
                return r
        const roomLeft = c.x - 2 * margin, roomRight = w - (c.x + c.width) - 2 * margin
        const s = Math.min(1, Math.max(roomLeft, roomRight) / gw)
        if (s >= 0.55) {
            const y = Math.max(margin, Math.min(h - gh * s - margin, c.y + c.height / 2 - gh * s / 2))
            const x = roomRight >= roomLeft ? c.x + c.width + margin : c.x - margin - gw * s
            return Qt.rect(x, y, gw * s, gh * s)
        }
        const y = lowFirst ? Math.max(130, c.y - gh - handRoom) : Math.min(h - gh - 20, c.y + c.height + handRoom)
        return Qt.rect(middle, y, gw, gh)
    }

    // On the side of the spot that faces the guide, unless that covers what is kept in view.
    function placeHand(s, c, g, w, h) {
        const hw = handPicture.implicitWidth, hh = handPicture.implicitHeight
        // It bobs towards the spot; the box is where it reaches farthest out.
        const gap = 12 * Math.sin(bob) - 24, out = -12
        const cx = s.x + s.width / 2, cy = s.y + s.height / 2
        const sides = [
            { rotation: 180, x: cx - hw / 2, y: s.y - hh - gap, box: Qt.rect(cx - hw / 2, s.y - hh - out, hw, hh) },
            { rotation: 0, x: cx - hw / 2, y: s.y + s.height + gap, box: Qt.rect(cx - hw / 2, s.y + s.height + out, hw, hh) },
            { rotation: 90, x: s.x - gap - (hw + hh) / 2, y: cy - hh / 2, box: Qt.rect(s.x - out - hh, cy - hw / 2, hh, hw) },
            { rotation: -90, x: s.x + s.width + gap + (hh - hw) / 2, y: cy - hh / 2, box: Qt.rect(s.x + s.width + out, cy - hw / 2, hh, hw) }
        ]
        const towards = g.y + g.height <= s.y ? 0 : g.y >= s.y + s.height ? 1 : g.x + g.width <= s.x ? 2 : 3
        const order = [towards].concat([0, 1, 2, 3].filter(i => i !== towards))
        for (const i of order) {
            const side = sides[i]
            if (fits(side.box, w, h) && !hits(side.box, g) && !keep.some(k => hits(side.box, k)))
                return side
        }
        return sides[towards]
    }

    // A corner that covers neither the spot, nor what is kept in view, nor the guide or the hand.
    function placeSkip() {
        const sw = skipSize.width, sh = skipSize.height, m = 32
        const corners = [Qt.point(width - sw - m, m), Qt.point(m, m), Qt.point(width - sw - m, height - sh - m),
                         Qt.point(m, height - sh - m)]
        const taken = [spot, guideRect, hand.box].concat(keep)
        for (const corner of corners) {
            const box = Qt.rect(corner.x, corner.y, sw, sh)
            if (!taken.some(r => hits(box, r)))
                return corner
        }
        return corners[0]
    }

    // The item may be popping in, or may only come with the server's answer.
    Ticker {
        running: true
        onTicked: seconds => {
            view.bob += seconds * 6
            const anchor = TipAnchors.find(view.tip)
            view.spot = anchor ? view.mapFromItem(anchor, -16, -16, anchor.width + 32, anchor.height + 32)
                               : Qt.rect(view.width / 2, 0, 0, 0)
            view.keep = anchor ? anchor.keepClear.filter(item => item && item.visible)
                                              .map(item => view.mapFromItem(item, 0, 0, item.width, item.height))
                               : []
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
        id: handPicture
        x: view.hand.x
        y: view.hand.y
        visible: view.pointing
        rotation: view.hand.rotation
        sprite: "teach_hand"
    }
    Item {
        id: guide
        x: view.guideRect.x
        y: view.guideRect.y
        width: 1180
        height: 340
        scale: view.guideScale
        transformOrigin: Item.TopLeft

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
