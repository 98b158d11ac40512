// Wrapping text in which <b> and <color=#RRGGBB> take effect. Any other tag shows as written.
import QtQuick
import Vyperon

Label {
    property string markup

    text: Markup.toStyledText(markup)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
}
