// A picture with a second texture laid over it, shifted by a share of its size: a band of light when no sprite is
// named. Moving the shift from one side to the other sweeps the light across.
import QtQuick

Picture {
    id: picture

    property string shine
    property real shineX: -1
    property real shineY: 0

    Item {
        anchors.centerIn: parent
        width: picture.paintedWidth > 0 ? picture.paintedWidth : picture.width
        height: picture.paintedHeight > 0 ? picture.paintedHeight : picture.height
        clip: true

        Item {
            width: parent.width
            height: parent.height
            x: picture.shineX * width
            y: -picture.shineY * height

            Picture {
                anchors.fill: parent
                sprite: picture.shine
                fillMode: Image.Stretch
                visible: picture.shine !== ""
            }
            Rectangle {
                visible: picture.shine === ""
                anchors.centerIn: parent
                width: parent.width * 0.22
                height: parent.height * 3
                rotation: 25
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#00ffffff" }
                    GradientStop { position: 0.5; color: "#b0ffffff" }
                    GradientStop { position: 1; color: "#00ffffff" }
                }
            }
        }
    }
}
