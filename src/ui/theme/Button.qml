// A chunky button with a caption, an icon or both. Tint it gold for a screen's main action, mint for yes, coral for no.
import QtQuick

Tappable {
    id: button

    property string text
    property string icon
    property color tint: Theme.sky
    // The face while it cannot be pressed: grey unless a state of its own is shown.
    property color idleTint: Theme.grey
    property int size: Math.min(Theme.huge, Math.max(Theme.small, height * 0.4))
    property real iconSize: height * 0.56
    property alias iconRotation: glyph.rotation
    property alias radius: keycap.radius

    implicitWidth: 320
    implicitHeight: 108

    Keycap {
        id: keycap
        anchors.fill: parent
        tint: button.interactable ? button.tint : button.idleTint
        sunk: button.pressed

        Row {
            anchors.centerIn: parent
            spacing: 10
            Picture {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                visible: button.icon !== ""
                sprite: button.icon
                width: button.iconSize
                height: width
            }
            Heading {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                width: Math.max(1, Math.min(implicitWidth, button.width - 36 - (glyph.visible ? glyph.width + 10 : 0)))
                text: button.text
                size: button.size
                color: "white"
                outlineColor: Qt.tint(Qt.darker(keycap.tint, 2.4), "#60170F38")
            }
        }
    }
}
