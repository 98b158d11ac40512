// The base of everything that can be pressed: clicks with a sound, and only while interactable.
import QtQuick

Item {
    id: tappable

    property bool interactable: true
    property string sound: "Click"
    readonly property bool pressed: area.pressed && area.containsMouse && interactable
    readonly property string widgetType: "ButtonWidget"

    signal clicked

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: {
            if (!tappable.interactable)
                return
            playSound(tappable.sound)
            tappable.clicked()
        }
    }
}
