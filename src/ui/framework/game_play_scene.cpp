/*
 * Runs a match's end and its connection check from one value, the server clock. OnFrame copies the
 * received clock into ServerTime and, at zero, schedules TimeUpProcess; the TimeUp notice can run
 * the same steps sooner, and UsedTimeUpProcess lets them through once. In watched rooms
 * CheckConnect compares ServerTime with its last record once a second. When the value stands still
 * for too long it shows the failure message and asks for compensation.
 */
#include "ui/framework/game_play_scene.h"

#include "engine/core/log.h"
#include "match/world/feed_receivers.h"
#include "match/world/game_play_manager.h"
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "ui/framework/game_server_error_view.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/server_message.h"
#include "ui/match/game_play_banners.h"
#include "ui/match/game_play_death_screen.h"
#include "ui/match/game_play_results.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/session/event_hubs.h"
#include "userserver/session/world.h"

namespace Vyperon {
namespace {

using EJoinRoomType = UIWorld::EJoinRoomType;

// Other room types never start CheckConnect, so they get neither the timeout message nor the
// compensation request.
bool IsWatched() {
    return UIWorld::JoinRoomType == EJoinRoomType::Standard || UIWorld::JoinRoomType == EJoinRoomType::Lumora;
}

} // namespace

void UITheme_GamePlayScene::OnCreated() {
    MatchNotices::TimeUp.Add(this, [this] {
        // A notice that arrives while IsInit is false is dropped, not kept for later.
        if (IsInit)
            TimeUpProcess();
    });
}

void UITheme_GamePlayScene::Ready() {
    WindowManager::Ready();
    if (IsWatched())
        CallRepeating("CheckConnect", 0, 1, &UITheme_GamePlayScene::CheckConnect);
}

void UITheme_GamePlayScene::OnFrame() {
    if (!IsInit || UIWorld::JoinRoomType == EJoinRoomType::Train)
        return;
    const int clock = PacketReceiver_Time::ServerTime;
    // Latches on the first positive clock. Without it, a clock still at 0 before the first packet
    // would count as the end of the match.
    CanUseServerTime = CanUseServerTime || clock > 0;
    if (!CanUseServerTime || IsTimeUp)
        return;
    // ServerTime keeps its old value here, so an unreadable clock counts as silence in
    // CheckConnect.
    if (clock == -1)
        return Log::Debug("The server time cannot be read.");
    ServerTime = clock;
    if (ServerTime == 0) {
        IsTimeUp = true;
        // The notice may already have run the steps. IsTimeUp, set just above, ends OnFrame early
        // from now on, so this is scheduled once.
        if (!UsedTimeUpProcess)
            CallLater("TimeUpProcess", kTimeUpDelaySeconds, &UITheme_GamePlayScene::TimeUpProcess);
    }
}

void UITheme_GamePlayScene::TimeUpProcess() {
    if (UsedTimeUpProcess)
        return Log::Debug("The time-up steps have run already.");
    Log::Info("The match is over.");
    // Set before any window is touched, so a second call arriving during these steps returns at
    // once.
    UsedTimeUpProcess = true;
    // Drops the delayed call that OnFrame may have scheduled, for when the notice gets here first.
    CancelCalls("TimeUpProcess");
    ResetCheckConnect();

    UnUseWindow(UITheme_EWindow::GamePlay_Self);
    UnUseWindow(UITheme_EWindow::GamePlay_DeathScreen);
    GamePlay_DeathScreen().CancelTimer();
    if (GamePlayStatistics::GetRank() == 1) {
        UseWindow(UITheme_EWindow::GamePlay_WinningAndDefeat);
        GamePlay_WinningAndDefeat().Hidden(kWinningSeconds);
    } else {
        UseWindow(UITheme_EWindow::GamePlay_TimeUp);
    }
    GamePlay_Settlement().Display(kSettlementDelaySeconds);
    if (const auto flow = UIWorld::GamePlayManager())
        flow->GameEnd();
}

void UITheme_GamePlayScene::ResetCheckConnect() {
    CancelCalls("CheckConnect");
    CloseTimeoutMessage();
}

void UITheme_GamePlayScene::CloseTimeoutMessage() {
    // The flag is cleared as it is read, so the window is closed only if CheckConnect raised it.
    if (std::exchange(IsConnectTimeout, false))
        if (const auto server = UIWorld::UITheme_ServerScene())
            server->UnUseWindow(UITheme_EWindow::Server_Message);
}

void UITheme_GamePlayScene::CheckConnect() {
    if (IsTimeUp)
        return CloseTimeoutMessage();
    // Any change counts as a sign of life, not just a countdown. Both values start at 0, so
    // waiting for the first clock is counted as silence too.
    if (ServerTime != ServerTimeRecord) {
        ServerTimeRecord = ServerTime;
        ConnectTimeoutTimer = 0;
        return CloseTimeoutMessage();
    }
    // While the message is up nothing is counted or requested again; a new clock value takes it
    // down and rearms the check.
    if (IsConnectTimeout)
        return;
    // With kConnectTimeoutChecks at 20, the 19th unchanged check still returns below and the 20th
    // goes on.
    Log::Debug("No server time for {} s.", ++ConnectTimeoutTimer);
    if (ConnectTimeoutTimer < kConnectTimeoutChecks)
        return;

    IsConnectTimeout = true;
    if (const auto server = UIWorld::UITheme_ServerScene(); server && server->IsInit)
        server->Server_Message().UseGamePlaySynchronizeFail("250", &GameServerErrorView::MoveToLobby);
    const auto events = World::GameSystemEvents();
    if (events)
        events->firePreCommand();
    GetCompensate compensate;
    // Ready starts this check for two room types, so whatever is not Lumora here is Standard.
    compensate.RoomType = UIWorld::JoinRoomType == EJoinRoomType::Lumora ? ERoomType::Lumora : ERoomType::Standard;
    compensate.Price = UIWorld::Lobby_JoinRoomPrice;
    Guarded([&] {
        compensate.Request([](const GetCompensate::Result&) {},
                           [](ECode code, const std::string& message) {
                               Log::Error("GetCompensate failed: {} {}", EnumName(code), message);
                           });
    });
    if (events)
        events->firePostCommand();
}

} // namespace Vyperon
