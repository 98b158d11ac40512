// A picture that covers its parent at any aspect ratio.
import QtQuick

Picture {
    anchors.fill: parent
    fillMode: Image.PreserveAspectCrop
    mipmap: false
}
