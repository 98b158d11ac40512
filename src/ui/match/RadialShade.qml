// A shade over a round button that clears clockwise from the top as `fill` drops from 1 to 0.
import QtQuick

Item {
    id: shade

    property real fill: 1
    property color color: Qt.rgba(0, 0, 0, 0.5)

    onFillChanged: pie.requestPaint()
    onColorChanged: pie.requestPaint()

    Canvas {
        id: pie
        anchors.fill: parent
        visible: shade.fill > 0
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const middleX = width / 2, middleY = height / 2
            const start = -Math.PI / 2
            context.fillStyle = shade.color
            context.beginPath()
            context.moveTo(middleX, middleY)
            context.arc(middleX, middleY, Math.max(width, height) / 2, start, start + 2 * Math.PI * shade.fill, false)
            context.closePath()
            context.fill()
        }
    }
}
