// The box of UIInfoWindow, as large as its text. Its corner sits on the middle of the pressed button, so a clear band
// above and below keeps the box off the button's own row and the name beside it.
import QtQuick

Item {
    id: area

    property string text
    readonly property real clearance: 44

    implicitWidth: box.width
    implicitHeight: box.height + 2 * clearance

    Rectangle {
        id: box

        y: area.clearance
        width: words.contentWidth + 64
        height: words.contentHeight + 48
        radius: 28
        color: Theme.cream
        border { width: 6; color: Theme.ink }

        RichLabel {
            id: words
            x: 32
            y: 24
            width: 560
            size: 32
            color: Theme.night
            // All letters are heavy already, so bold shows as a colour.
            markup: area.text.replace(/<b>/g, "<color=#C42580>").replace(/<\/b>/g, "</color>")
        }
    }
}
