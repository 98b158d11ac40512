/*
 * Steers the music and bookkeeping of a match by the server's clock, which runs down towards 0.
 * Frames watch for the start and the last seconds, and physics steps copy the own snake's diamonds
 * while the match runs. The server's result is passed on as a notice, and GameEnd starts the
 * closing sounds as a routine.
 */
#include "match/world/game_play_manager.h"

#include "foundation/sound/audio_theme.h"
#include "match/snake/dudav_izave.h"
#include "match/world/feed_receivers.h"
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"
#include "network/gameserver/game_server_events.h"

namespace Vyperon {
namespace {

constexpr int kEndSoonSeconds = 30;

} // namespace

void GamePlayManager::ResetSkillCD() {
    // Without an own snake there is nothing to reset.
    if (DudavIzave* own = DudavIzaveSnakeManager::gSnake)
        own->ResetAllSkillCD();
}

void GamePlayManager::CoolDownSkillCD() {
    if (DudavIzave* own = DudavIzaveSnakeManager::gSnake)
        own->CoolDownAllSkillCD();
}

void GamePlayManager::OnCreated() {
    SceneSingleton::OnCreated();
    if (const auto hub = World::GameServerEvents())
        hub->OnGameResult.Add(this, [](const auto& result) { MatchNotices::ResultArrived.Raise(result); });
}

void GamePlayManager::OnFrame() {
    // Once set, this stays true when the clock is back at 0. The check below needs it: before the
    // start the time is 0 too, which already lies under the 30 seconds.
    IsGameStart = IsGameStart || PacketReceiver_Time::ServerTime > 0;
    // UpdateBGM records the timing, so the change happens once and not again on each later frame.
    if (IsGameStart && !DudavIzaveWorldManager::isEndGame && PacketReceiver_Time::ServerTime <= kEndSoonSeconds &&
        !IsUsedSwitchBGM.contains("EndSoon"))
        UpdateBGM("EndSoon");
}

void GamePlayManager::OnPhysicsStep() {
    if (IsGameStart && !DudavIzaveWorldManager::isEndGame && DudavIzaveSnakeManager::gSnake)
        CachePlayerMeCurrency = DudavIzaveSnakeManager::gSnake->playerDiamond;
}

void GamePlayManager::UpdateBGM(const std::string& timing) {
    IsUsedSwitchBGM.insert(timing);
    if (timing == "EndSoon")
        AudioTheme::Inst->PlayBGM("BGM_GameplayEnding");
    else if (timing == "TimeUp")
        AudioTheme::Inst->PlayBGM("BGM_GameplayResult2");
}

void GamePlayManager::SetPlayerMeReviveType(ERebirth type) {
    static const std::map<ERebirth, const char*> styles = {
        {ERebirth::Free, "fee"}, {ERebirth::Ticket, "zTicket"}, {ERebirth::Resource, "free"}};
    if (const auto style = styles.find(type); style != styles.end() && DudavIzaveSnakeManager::gSnake)
        DudavIzaveSnakeManager::gSnake->bornStyle = style->second;
}

void GamePlayManager::GameEnd() {
    Guarded(GameProcess::RefreshCurrencies);
    AudioTheme::Inst->FadeOutBGM();
    AudioTheme::Inst->PlaySE("TimeUp01");
    StartRoutine(PlayEnding());
}

Routine GamePlayManager::PlayEnding() {
    // Counted from GameEnd, the win or lose sound comes after 3 seconds and the result music after
    // 7. The rank is read at the 3-second mark, so rows that change until then still count.
    co_await WaitSeconds(3);
    AudioTheme::Inst->PlaySE(GamePlayStatistics::GetRank() <= 1 ? "GameWin" : "GameLose");
    co_await WaitSeconds(4);
    AudioTheme::Inst->PlayBGM("BGM_GameplayResult");
}

} // namespace Vyperon
