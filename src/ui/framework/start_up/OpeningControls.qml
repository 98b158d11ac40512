import QtQuick

Item {
    ProgressBar {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        visible: context.Progress > 0
        value: context.Progress
        text: context.ProgressInfo
    }
    Button {
        id: skip
        anchors { right: parent.right; top: parent.top; margins: 32 }
        width: 260
        height: 92
        visible: context.CanChangeScene
        icon: "ui_skip"
        iconSize: 40
        text: term("Common_Skip")
        onClicked: context.ChangeScene()
    }
}
