// A picture that covers its parent at any aspect ratio. It is decoded at the size that the window draws it, which is
// less than the design sheet's in a smaller window; a resized window decodes it again.
import QtQuick

Picture {
    readonly property real windowScale: Math.min(Window.width / 1920, Window.height / 1080)

    anchors.fill: parent
    fillMode: Image.PreserveAspectCrop
    mipmap: false
    sourceSize: Qt.size(Math.ceil(width * windowScale), Math.ceil(height * windowScale))
}
