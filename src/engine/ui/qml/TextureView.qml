// Fills itself with a part of a sprite: x, y, width and height as shares of the whole, from its lower left corner.
// The sprite repeats, so a rect that reaches past 1 shows it again.
import QtQuick

Item {
    id: view

    property string sprite
    property color color: "white"
    property bool additive: false
    property real uvX: 0
    property real uvY: 0
    property real uvWidth: 1
    property real uvHeight: 1
    readonly property string widgetType: "TextureWidget"

    readonly property real tileWidth: uvWidth > 0 ? width / uvWidth : 0
    readonly property real tileHeight: uvHeight > 0 ? height / uvHeight : 0
    readonly property int firstColumn: Math.floor(uvX)
    readonly property int firstRow: Math.floor(uvY)
    readonly property int columns: tileWidth > 0 ? Math.floor(uvX + uvWidth) - firstColumn + 1 : 0
    readonly property int rows: tileHeight > 0 ? Math.floor(uvY + uvHeight) - firstRow + 1 : 0

    clip: true

    Repeater {
        model: view.columns * view.rows

        Picture {
            readonly property int column: view.firstColumn + index % view.columns
            readonly property int row: view.firstRow + Math.floor(index / view.columns)

            sprite: view.sprite
            color: view.color
            additive: view.additive
            fillMode: Image.Stretch
            width: view.tileWidth
            height: view.tileHeight
            x: (column - view.uvX) * view.tileWidth
            y: view.height - (row + 1 - view.uvY) * view.tileHeight
        }
    }
}
