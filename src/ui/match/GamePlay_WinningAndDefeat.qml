import QtQuick

EndBanner {
    text: term("GamePlay_WinningAndDefeat_001")

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 120 }
        width: 260
        height: width
        sprite: "Rank_1"
    }
}
