// The box of UIInfoWindow, as large as its text.
import QtQuick

Rectangle {
    id: box

    property string text

    implicitWidth: words.contentWidth + 64
    implicitHeight: words.contentHeight + 48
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
        markup: box.text.replace(/<b>/g, "<color=#C42580>").replace(/<\/b>/g, "</color>")
    }
}
