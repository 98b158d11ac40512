// A picture by name, multiplied by a colour. It keeps its proportions; an empty name shows nothing. A hidden picture
// lets go of its image, so that the windows that wait out of sight hold no memory for their pictures.
import QtQuick

Image {
    property string sprite
    property color color: "white"
    // Adds its light to what lies below, as a glow does.
    property bool additive: false
    readonly property string widgetType: "ImageWidget"
    readonly property string tint: Qt.rgba(color.r, color.g, color.b, 1).toString().slice(1)
    readonly property string look: (tint === "ffffff" ? "" : "/" + tint) + (additive ? (tint === "ffffff" ? "//add" : "/add") : "")

    source: sprite === "" || !visible ? "" : "image://sprite/" + encodeURIComponent(sprite) + look
    opacity: color.a
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
