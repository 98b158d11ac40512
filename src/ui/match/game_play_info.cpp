/*
 * Puts up a notice when the own snake is killed, with the killer's name or the player's own and
 * the currency lost. Notices come in bursts: the first starts a span of Time_UnUse seconds in
 * which more are taken, and later ones are dropped until every row has gone again. Rows are
 * reused, so the list grows only when all of them are busy. The drag arrow's switch is set here
 * too, and follows death, revival and the result.
 */
#include "ui/match/game_play_info.h"

#include "match/snake/dudav_izave.h"
#include "match/world/game_play_manager.h"
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "ui/framework/common_theme.h"
#include "userserver/account/account.h"

namespace Vyperon {
namespace {

constexpr float kPollSeconds = 0.1f;

} // namespace

void GamePlay_Info::AddAction() {
    MatchNotices::OwnSnakeKilled.Add(this, &GamePlay_Info::CheckKilledStatus);
}

void GamePlay_Info::CheckKilledStatus(std::uint8_t winnerID) {
    const std::string name = GamePlayStatistics::GetNicknameByID(winnerID);
    // A slot without a nickname counts as the player's own doing.
    if (name.empty())
        ShowMySelfSuicideInfo();
    else
        ShowKilledInfo(name);
}

void GamePlay_Info::ShowKilledInfo(const std::string& killedName) {
    Show(EType::Killed, killedName);
}

void GamePlay_Info::ShowMySelfSuicideInfo() {
    Show(EType::Suicide, Account::Current().Info.Name);
}

void GamePlay_Info::Show(EType type, const std::string& name) {
    if (!IsOpen)
        Open();
    ControlInit();
    if (!CanUse)
        return;
    GamePlay_Info_Info_Context& row = FindInfo();
    row.Type = type;
    (type == EType::Killed ? row.Killed : row.Suicide) = name;
    const auto flow = UIWorld::GamePlayManager();
    row.LostCurrency = CommonTheme::DigitalConversion(flow ? flow->CachePlayerMeCurrency : 0);
    row.RoomType = UIWorld::JoinRoomType;
    StartInit(row);
}

// Only the first notice of a burst starts the two timers. With 3 s shown and 0.4 s to go, a notice
// at 0 s frees its row at 3.4 s and one at 2.5 s at 5.9 s, so notices from 3 s until the poll
// after 5.9 s are dropped.
void GamePlay_Info::ControlInit() {
    if (std::exchange(IsUsing, true))
        return;
    CallLater("CantUse", Time_UnUse, [this] { CanUse = false; });
    CallRepeating("CheckCanInitInfo", Time_UnUse, kPollSeconds, &GamePlay_Info::CheckCanInitInfo);
}

void GamePlay_Info::CheckCanInitInfo() {
    for (const GamePlay_Info_Info_Context& row : ItemInfo)
        if (!row.CanUse)
            return;
    CancelCalls("CheckCanInitInfo");
    IsUsing = false;
    CanUse = true;
}

GamePlay_Info_Info_Context& GamePlay_Info::FindInfo() {
    for (int index = 0; index < ItemInfo.Count(); ++index)
        if (ItemInfo[index].CanUse) {
            ItemInfo[index].StartIndex = index;
            return ItemInfo[index];
        }
    GamePlay_Info_Info_Context& row = ItemInfo.Add();
    row.StartIndex = ItemInfo.Count() - 1;
    return row;
}

void GamePlay_Info::StartInit(GamePlay_Info_Info_Context& row) {
    row.CanUse = false;
    row.IsShown = true;
    const std::string name = fmt::format("UnUse{}", row.StartIndex);
    // The calls keep the index and not the row, since the list may grow before they run.
    CallLater(name, Time_UnUse, [this, index = row.StartIndex] {
        ItemInfo[index].IsShown = false;
        CallLater(fmt::format("RestartInit{}", index), Time_Init, [this, index] { ItemInfo[index].CanUse = true; });
    });
}

void GamePlay_Arrow::AddAction() {
    DudavIzave::Event_playerDie.Add(this, [this] { CanUse = false; });
    DudavIzave::Event_playerReboot.Add(this, [this] { CanUse = true; });
    MatchNotices::ResultArrived.Add(this, [this](const auto&) { CanUse = false; });
}

} // namespace Vyperon
