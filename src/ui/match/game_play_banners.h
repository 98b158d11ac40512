// The two banners of the end of a match: time up for everyone, and the victory for the one in first place.
#pragma once

#include "ui/framework/game_play_scene.h"

namespace Vyperon {

struct GamePlay_TimeUp_Context : DataContext {};
struct GamePlay_WinningAndDefeat_Context : DataContext {};

class GamePlay_TimeUp final : public GamePlayWindow<GamePlay_TimeUp_Context> {
public:
    GamePlay_TimeUp() : WindowView(UITheme_EWindow::GamePlay_TimeUp) {}
};

class GamePlay_WinningAndDefeat final : public GamePlayWindow<GamePlay_WinningAndDefeat_Context> {
public:
    GamePlay_WinningAndDefeat() : WindowView(UITheme_EWindow::GamePlay_WinningAndDefeat) {}

    // Closes itself after that many seconds.
    void Hidden(float seconds) {
        RestartInvoke("Close", seconds, [this] { Close(); });
    }
};

} // namespace Vyperon
