import QtQuick
import Vyperon

WindowRoot {
    Item {
        anchors.fill: parent
        visible: context.IsShowCloud

        CloudCurtain { anchors.fill: parent; Scene.name: "Anim_Cloud" }
    }
    Rectangle {
        anchors.fill: parent
        visible: context.IsShowBlackAndInfo
        color: "black"

        Blocker {}
        SnakeCharacter { anchors { centerIn: parent; horizontalCenterOffset: 110; verticalCenterOffset: -140 } size: 320; animation: "Crawl" }
        Heading { id: info; anchors { centerIn: parent; verticalCenterOffset: 90 } width: 1600; size: Theme.title; text: context.Info }
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width + 20
        height: context.IsShowCenterInfo ? 210 : 0
        visible: context.IsShowCenterInfo
        color: "#E61E1746"
        border { width: 8; color: Theme.gold }

        Behavior on height { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack } }

        Heading { id: centerInfo; anchors.centerIn: parent; width: 1700; size: 84; color: Theme.gold; text: context.CenterInfo }
    }
}
