// Fills itself with a part of a sprite: x, y, width and height as shares of the whole, from its lower left corner.
import QtQuick

Item {
    id: view

    property alias sprite: picture.sprite
    property var uvRect: [0, 0, 1, 1]

    clip: true

    Picture {
        id: picture
        fillMode: Image.Stretch
        width: view.uvRect[2] > 0 ? view.width / view.uvRect[2] : 0
        height: view.uvRect[3] > 0 ? view.height / view.uvRect[3] : 0
        x: -view.uvRect[0] * width
        y: view.height - (1 - view.uvRect[1]) * height
    }
}
