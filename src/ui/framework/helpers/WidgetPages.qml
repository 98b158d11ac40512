// Three pages side by side and a button for each. The chosen page fades in while its pieces slide and grow into
// place; the others play the same backwards.
import QtQuick
import Vyperon

Item {
    id: root

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.violet }
            GradientStop { position: 1; color: Theme.night }
        }
    }

    component PageCard: Plate {
        id: card

        property int page
        property string icon
        property color accent

        width: 500
        height: 560
        tint: Qt.darker(accent, 2.2)
        Scene.name: "Page" + page

        Picture {
            sprite: card.icon
            width: 150; height: 150
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            Scene.name: "Title" + card.page + "_positionVertical_tween"
        }
        Keycap {
            width: 180; height: 130
            tint: card.accent
            anchors { left: parent.left; leftMargin: 50; verticalCenter: parent.verticalCenter; verticalCenterOffset: 20 }
            Scene.name: "Left" + card.page + "_positionHorizontal_tween"
        }
        Keycap {
            width: 180; height: 130
            tint: Qt.lighter(card.accent, 1.3)
            anchors { right: parent.right; rightMargin: 50; verticalCenter: parent.verticalCenter; verticalCenterOffset: 20 }
            Scene.name: "Right" + card.page + "_positionHorizontal_tween"
        }
        Well {
            width: 400; height: 30
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
            Scene.name: "Rule" + card.page
        }
        Picture {
            sprite: "ui_spark"
            width: 100; height: 100
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            Scene.name: "Badge" + card.page + "_scale_tween"
        }
    }

    Item {
        id: pages
        anchors.fill: parent
        Scene.name: "Pages"
        Scene.components: [{
            type: "UIManager",
            pageList: ["#Page0", "#Page1", "#Page2"],
            pageViewList: [0, 1, 2].map(page => ({ tweenPageList: [
                "#Title" + page + "_positionVertical_tween", "#Left" + page + "_positionHorizontal_tween",
                "#Right" + page + "_positionHorizontal_tween", "#Rule" + page, "#Badge" + page + "_scale_tween"] }))
        }]

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 10 }
            spacing: 60
            PageCard { page: 0; icon: "ui_heart"; accent: Theme.coral }
            PageCard { page: 1; icon: "ui_info"; accent: Theme.sky }
            PageCard { page: 2; icon: "ui_lock"; accent: Theme.mint }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
        spacing: 40
        Repeater {
            model: 3
            Button {
                required property int index
                width: 200
                text: String(index + 1)
                tint: Theme.gold
                Scene.name: "Show" + index
                onClicked: pages.Scene.call("GoToPage", index)
            }
        }
    }
}
