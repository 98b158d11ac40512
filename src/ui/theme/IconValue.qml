// A small picture with a number or a few words behind it.
import QtQuick

Row {
    id: pair

    property alias icon: picture.sprite
    property alias text: words.text
    property alias color: words.color
    property int size: Theme.body

    spacing: 4

    Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; width: pair.size * 1.3; height: width; visible: sprite !== "" }
    Heading { id: words; anchors.verticalCenter: parent.verticalCenter; size: pair.size }
}
