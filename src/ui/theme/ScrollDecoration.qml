// What every scrolling view shows besides its rows: where it stands, and a line of text while it is empty.
import QtQuick

Item {
    id: decoration

    required property Flickable view
    property bool empty: false
    property alias emptyText: notice.text

    parent: view
    anchors.fill: parent

    Rectangle {
        anchors.right: parent.right
        y: decoration.view.visibleArea.yPosition * parent.height
        width: 10
        height: decoration.view.visibleArea.heightRatio * parent.height
        radius: 5
        color: Theme.rim
        visible: !decoration.empty && decoration.view.contentHeight > decoration.view.height + 1
    }
    Column {
        anchors.centerIn: parent
        spacing: 12
        visible: decoration.empty

        Picture { anchors.horizontalCenter: parent.horizontalCenter; sprite: "ui_empty" }
        Paragraph { id: notice; width: decoration.width - 60; text: term("Common_Empty"); color: Theme.lilac }
    }
}
