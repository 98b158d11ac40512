import QtQuick

EndBanner {
    text: term("GamePlay_TimeUp_001")
    glow: Theme.cyan
}
