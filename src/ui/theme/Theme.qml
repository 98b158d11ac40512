// The game's colours, type sizes and timings. Sizes are in design units, on a stage of at least 1920 x 1080.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#1E1746"
    readonly property color violet: "#3A2C85"
    readonly property color cream: "#FFF6D9"
    readonly property color gold: "#FFC53D" // the one main action of a screen
    readonly property color mint: "#3DDC97" // yes
    readonly property color coral: "#FF5D6C" // no
    readonly property color cyan: "#4FD8FF" // diamonds
    readonly property color magenta: "#F0479B" // rubies

    readonly property color ink: "#170F38" // outlines
    readonly property color well: "#281D63" // sunken areas
    readonly property color raised: "#5240B3" // cards and rows
    readonly property color rim: "#8470F0"
    readonly property color lilac: "#C9BEFF" // secondary text
    readonly property color sky: "#5B8CFF" // neutral buttons
    readonly property color grey: "#8A86A8" // what cannot be used
    readonly property color scrim: "#C00E0926"

    readonly property string font: "Quicksand"
    // Heavy letters for headings: the rounded face, then a bold Chinese face that stands up to its weight.
    readonly property string headingFont: font + ", Noto Sans CJK TC"
    readonly property int small: 26
    readonly property int body: 34
    readonly property int large: 44
    readonly property int title: 56
    readonly property int huge: 96

    readonly property int popMs: 220
}
