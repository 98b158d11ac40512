// A picture by name, multiplied by a colour. It keeps its proportions; an empty name shows nothing. A hidden picture
// lets go of its image, so that the windows that wait out of sight hold no memory for their pictures.
import QtQuick

Image {
    property string sprite
    property color color: "white"
    readonly property string widgetType: "ImageWidget"
    readonly property string tint: Qt.rgba(color.r, color.g, color.b, 1).toString().slice(1)

    source: sprite === "" || !visible ? "" : "image://sprite/" + encodeURIComponent(sprite) + (tint === "ffffff" ? "" : "/" + tint)
    opacity: color.a
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
