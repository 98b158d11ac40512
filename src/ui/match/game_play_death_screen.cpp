/*
 * Takes the player from death to a revive or back to the room list. The death event opens the
 * window and starts a timer, which ends in a free revive under IsStandard and in leaving under
 * IsLumora. The ticket, currency and free revives all pass through Revive, which stops the timer
 * and asks the local simulation or the game server. The reboot event then closes the window and
 * picks the skills' cooldown by LastReviveType. IsReviving blocks further presses while the
 * server's answer is pending.
 */
#include "ui/match/game_play_death_screen.h"

#include "combat/input/skill_buttons.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/text/term_store.h"
#include "match/offline/main_caculate.h"
#include "match/snake/dudav_izave.h"
#include "match/world/battle_data.h"
#include "match/world/feed_receivers.h"
#include "match/world/game_play_manager.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_const.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/match/hud_support.h"

namespace Vyperon {
namespace {

using EJoinRoomType = UIWorld::EJoinRoomType;
using LocalizationLgg::GetText;

int TicketsHeld() {
    // Without battle data, or under neither theme, the player counts as having no tickets.
    const auto data = World::BattleData();
    if (!data)
        return 0;
    return CommonTheme::IsStandard() ? data->StandardReviveTicket()
           : CommonTheme::IsLumora() ? data->LumoraReviveTicket()
                                     : 0;
}

BigInt CurrencyHeld() {
    return CommonTheme::IsStandard() || CommonTheme::IsLumora() ? MatchExits::AccountCurrency() : BigInt(0);
}

void UseBusyClock(bool isUse) {
    // The request is dropped while the common scene is missing or not initialized.
    if (const auto common = UIWorld::UITheme_CommonScene(); common && common->IsInit)
        common->Common_Loading().UseClock(isUse);
}

} // namespace

GamePlay_DeathScreen::GamePlay_DeathScreen() : WindowView(UITheme_EWindow::GamePlay_DeathScreen) {
    AddCommand("Back", this, &GamePlay_DeathScreen::Back);
    AddCommand("TicketRevive", this, &GamePlay_DeathScreen::TicketRevive);
    AddCommand("CurrencyRevive", this, &GamePlay_DeathScreen::CurrencyRevive);
}

void GamePlay_DeathScreen::AddAction() {
    // The death event is what opens this window, so subscribing cannot wait for OpenInit.
    DudavIzave::Event_playerDie.Add(this, &GamePlay_DeathScreen::onPlayerDie);
    DudavIzave::Event_playerReboot.Add(this, &GamePlay_DeathScreen::onPlayerReboot);
}

void GamePlay_DeathScreen::OpenInit() {
    Model().SetLastSibling(Window());
    RoomType = UIWorld::JoinRoomType;
    // A revive costs the room's entry price, the same number in tickets as in currency.
    Ticket = Currency = CommonTheme::DigitalConversion(UIWorld::Lobby_JoinRoomPrice);
    TicketIcon = ImageConst::GetReviveTicket(UIWorld::JoinRoomType);
    IsReviving = false;
}

void GamePlay_DeathScreen::Close() {
    if (!IsOpen)
        return;
    WindowView::Close();
    // The match may end before the revive is answered.
    if (IsReviving) {
        // Cleared here because no later answer may come to this window, and the busy clock would
        // stay up.
        IsReviving = false;
        UseBusyClock(false);
    }
    // A box that this window opened goes with it: the question of leaving whatever it shows by then, a shortage
    // while it still tells of it.
    const auto common = UIWorld::UITheme_CommonScene();
    const bool showsShortage = !ShownShortage.empty() && common && common->IsInit &&
                               common->Common_ShowMessage().IsOpen &&
                               *common->Common_ShowMessage().Message == ShownShortage;
    // Forgotten even if the box stays open, so a later Close does not compare against an old text.
    ShownShortage.clear();
    // The exchange stands first so that IsReadyBack is reset even without a common scene.
    if ((std::exchange(IsReadyBack, false) || showsShortage) && common)
        common->UnUseWindow(UITheme_EWindow::Common_ShowMessage);
}

void GamePlay_DeathScreen::ShowShortage(const std::string& text) {
    CommonTheme::ConfirmWindow(text);
    // Read back from the box, so that Close compares against exactly what the box holds.
    ShownShortage = *CommonTheme::Common_ShowMessage().Message;
}

void GamePlay_DeathScreen::onPlayerDie() {
    // Training has a way of its own back into the arena.
    if (UIWorld::JoinRoomType == EJoinRoomType::Train || Model().UsedTimeUpProcess)
        return;
    EnsureOpen();
    if (CommonTheme::IsStandard()) {
        ReviveTime = StartTime_Revive;
        // A series left from an earlier death would count down alongside the new one, so it is
        // cancelled first.
        CancelCalls("UpdateReviveTimer");
        CallRepeating("UpdateReviveTimer", 1, 1, &GamePlay_DeathScreen::UpdateReviveTimer);
    } else if (CommonTheme::IsLumora()) {
        BackTime = StartTime_Back;
        CancelCalls("UpdateBackTimer");
        CallRepeating("UpdateBackTimer", 0, 1, &GamePlay_DeathScreen::UpdateBackTimer);
    }
    // An aim still open at the moment of death is closed with it.
    if (GamePlayUI_SkillButtonManager::Instance)
        GamePlayUI_SkillButtonManager::Instance->CloseSkillAim();
    if (!MainCaculate::Inst)
        Guarded(GameProcess::RefreshCurrencies);
}

void GamePlay_DeathScreen::onPlayerReboot() {
    if (IsOpen)
        Close();
    // Done even if the window is closed already, since the timer could otherwise still act on a
    // living player.
    CancelTimer();
    UseBusyClock(false);
    const GamePlayManager* flow = UIWorld::GamePlayManager().Get();
    // Only a revive paid with currency resets the skills; ticket and free revives, or a missing
    // manager, take the other branch.
    if (flow && flow->LastReviveType == ERebirth::Resource)
        GamePlayManager::ResetSkillCD();
    else
        GamePlayManager::CoolDownSkillCD();
}

void GamePlay_DeathScreen::CancelTimer() {
    // Must name the same series for each theme as onPlayerDie starts.
    if (CommonTheme::IsStandard())
        CancelCalls("UpdateReviveTimer");
    else if (CommonTheme::IsLumora())
        CancelCalls("UpdateBackTimer");
}

void GamePlay_DeathScreen::UpdateReviveTimer() {
    // The tick that finds 0 revives: from 3, three ticks count down and the fourth acts.
    if (ReviveTime <= 0)
        Revive(ERebirth::Free);
    else
        ReviveTime = ReviveTime - 1;
}

void GamePlay_DeathScreen::UpdateBackTimer() {
    if (BackTime > 0) {
        BackTime = BackTime - 1;
        return;
    }
    // The box explains why the match is being left without the player's doing.
    CommonTheme::ConfirmWindow(GetText("GamePlay_DeathScreen_010"));
    MoveToLobby();
}

void GamePlay_DeathScreen::TicketRevive() {
    if (!IsOpen || IsReviving)
        return;
    // The price is counted in tickets here, so a room with a price of 10 needs 10 of them.
    if (TicketsHeld() < UIWorld::Lobby_JoinRoomPrice)
        return ShowShortage(GetText("GamePlay_DeathScreen_007"));
    Revive(ERebirth::Ticket);
}

void GamePlay_DeathScreen::CurrencyRevive() {
    if (!IsOpen || IsReviving)
        return;
    if (CurrencyHeld() >= BigInt(UIWorld::Lobby_JoinRoomPrice))
        return Revive(ERebirth::Resource);
    if (CommonTheme::IsStandard())
        ShowShortage(GetText("GamePlay_DeathScreen_005"));
    else if (CommonTheme::IsLumora())
        ShowShortage(GetText("GamePlay_DeathScreen_006"));
    else // no currency of the player's counts here, and a silent button would look broken
        ShowShortage(ReplaceAll(GetText("GamePlay_DeathScreen_016"), "{0}", *Currency));
}

void GamePlay_DeathScreen::Revive(ERebirth type) {
    // This comes before CancelTimer, so a revive turned down here leaves the timer running, and a
    // free revive is tried again on the next tick.
    if (PacketReceiver_Time::ServerTime < kLatestReviveSeconds)
        return;
    CancelTimer();
    GamePlayManager* flow = UIWorld::GamePlayManager().Get();
    if (flow)
        flow->SetPlayerMeReviveType(type);
    // The local simulation is asked directly, so neither IsReviving nor the busy clock is used for
    // it.
    if (MainCaculate* simulation = MainCaculate::Inst.Get()) {
        simulation->TestRebirth(MainCaculate::kPlayerSlot);
    } else {
        const auto server = World::GameServer();
        // Tested before the clock goes up, because without a request no answer would take it down.
        if (!server || !server->_GameProcess)
            return Log::Warning("The revive was dropped: there is no game server.");
        // Set before the request goes out; both revive commands return early until Close clears
        // it.
        IsReviving = true;
        UseBusyClock(true);
        server->_GameProcess->Rebirth(type);
    }
    if (flow)
        flow->LastReviveType = type;
}

void GamePlay_DeathScreen::Back() {
    if (!IsOpen)
        return;
    // Tells Close that the open message box is this window's question and has to go with it.
    IsReadyBack = true;
    CommonTheme::AskWindow(GetText("GamePlay_DeathScreen_008"), WhileAlive(this, &GamePlay_DeathScreen::MoveToLobby));
}

void GamePlay_DeathScreen::MoveToLobby() {
    // Otherwise another tick could revive the player or leave a second time while the move is
    // under way.
    CancelTimer();
    MatchExits::ToRoomList();
}

} // namespace Vyperon
