// Fills itself with a part of a sprite: x, y, width and height as shares of the whole, from its lower left corner.
import QtQuick

Item {
    id: view

    property alias sprite: picture.sprite
    property real uvX: 0
    property real uvY: 0
    property real uvWidth: 1
    property real uvHeight: 1

    clip: true

    Picture {
        id: picture
        fillMode: Image.Stretch
        width: view.uvWidth > 0 ? view.width / view.uvWidth : 0
        height: view.uvHeight > 0 ? view.height / view.uvHeight : 0
        x: -view.uvX * width
        y: view.height - (1 - view.uvY) * height
    }
}
