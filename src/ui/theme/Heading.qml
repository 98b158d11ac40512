// Heavy outlined letters for titles, captions and numbers: a line for each line break, or up to maximumLineCount
// broken between words. Given a width it breaks, then shrinks, then elides.
import QtQuick
import Vyperon

OutlinedText {
    readonly property string widgetType: "TextWidget"

    family: Theme.headingFont
    size: Theme.large
    minimumSize: Theme.small
    color: Theme.cream
    outlineColor: Theme.ink
}
