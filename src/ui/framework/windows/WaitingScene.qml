// A landscape with a snake on its way and a line of text, for the longer waits.
import QtQuick

Item {
    property alias picture: backdrop.sprite
    property alias info: line.text

    anchors.fill: parent

    Backdrop { id: backdrop }
    SnakeCharacter {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 150; bottom: parent.bottom; bottomMargin: 200 }
        size: 440
        animation: "Crawl"
    }
    Heading {
        id: line
        anchors { left: parent.horizontalCenter; leftMargin: -150; bottom: parent.bottom; bottomMargin: 80 }
        size: 68
    }
}
