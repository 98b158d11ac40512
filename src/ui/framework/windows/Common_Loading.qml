import QtQuick
import Vyperon

// No fade: the black screen has to cover the very frame in which a scene is taken down.
Item {
    visible: state === "Open"

    Item {
        anchors.fill: parent
        visible: context.IsShowFullScreenBG

        WindowRoot {
            anchors.fill: parent
            Scene.name: "Anim_FullScreenBG"

            Blocker {}
            WaitingScene { picture: context.FullScreenBG; info: context.Info }
        }
    }
    Rectangle {
        id: black
        anchors.fill: parent
        visible: context.IsShowBlack
        color: "black"

        Blocker {}
    }
    Item {
        id: clock
        anchors.fill: parent
        visible: context.IsShowClock

        Blocker {}
        BusyClock { anchors.centerIn: parent }
    }
}
