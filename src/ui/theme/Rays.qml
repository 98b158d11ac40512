// Slowly turning rays of light behind something won.
import QtQuick

Picture {
    sprite: "ui_rays"
    mipmap: false

    NumberAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite; running: visible }
}
