// Centred text that wraps at its width, and shrinks when it would outgrow a given height.
import QtQuick

Label {
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.small
}
