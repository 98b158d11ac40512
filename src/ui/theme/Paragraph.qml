// Centred text that wraps at its width.
import QtQuick

Label {
    // Shrinks rather than outgrow its height. Only for a paragraph that is given one.
    property bool fits: false

    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: fits ? Text.Fit : Text.FixedSize
    minimumPixelSize: Theme.small
}
