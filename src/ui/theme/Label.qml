// Running text, always literal. Given a width it elides; set wrapMode for paragraphs.
import QtQuick

Text {
    property int size: Theme.body
    readonly property string widgetType: "TextWidget"

    color: Theme.cream
    font { family: Theme.font; bold: true; pixelSize: size }
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
