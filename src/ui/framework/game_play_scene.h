// The match's window manager: it makes the match windows, follows the server's clock, runs the end of the match once,
// and in paid rooms notices when the clock stops coming.
#pragma once

#include "ui/framework/window_manager.h"

namespace Vyperon {

class GamePlay_Self;
class GamePlay_TimeUp;
class GamePlay_LeaderBoard;
class GamePlay_WinningAndDefeat;
class GamePlay_Settlement;
class GamePlay_DeathScreen;
class GamePlay_Info;
class GamePlay_Arrow;

class UITheme_GamePlayScene final : public WindowManager {
public:
    static constexpr int kConnectTimeoutChecks = 20;
    static constexpr float kTimeUpDelaySeconds = 1, kSettlementDelaySeconds = 3, kWinningSeconds = 8;

    UITheme_GamePlayScene()
        : WindowManager({.opens = UITheme_EWindow::GamePlay_Self, .waitsForBundles = true, .keepsScreenOn = true}) {}

    VY_WINDOW(GamePlay_Self)
    VY_WINDOW(GamePlay_TimeUp)
    VY_WINDOW(GamePlay_LeaderBoard)
    VY_WINDOW(GamePlay_WinningAndDefeat)
    VY_WINDOW(GamePlay_Settlement)
    VY_WINDOW(GamePlay_DeathScreen)
    VY_WINDOW(GamePlay_Info)
    VY_WINDOW(GamePlay_Arrow)

    // Once the clock has been positive: the seconds left, as last followed.
    int ServerTime = 0;
    bool CanUseServerTime = false, IsTimeUp = false, UsedTimeUpProcess = false;
    int ServerTimeRecord = 0, ConnectTimeoutTimer = 0;
    bool IsConnectTimeout = false;

    // The end of the match: at most once, by the clock or by the result, whichever comes first.
    void TimeUpProcess();
    // Stops watching the connection and takes its message down.
    void ResetCheckConnect();

    void OnCreated() override;
    void OnFrame() override;

private:
    void Ready() override;
    void CheckConnect();
    void CloseTimeoutMessage();
};

template <class Context>
using GamePlayWindow = WindowView<Context, UITheme_GamePlayScene>;

} // namespace Vyperon
