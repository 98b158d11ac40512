/*
 * Holds what the waiting rooms share: the exit lock, the receiver of room messages, the watch over
 * the link, and the moves to the lobby or the match. WatchLink turns the gaming watch on when a
 * room opens; both moves turn it off, take down the busy clock and record the page before they
 * change the scene.
 */
#include "ui/lobby/waiting_room_window.h"

#include "engine/core/log.h"
#include "network/gameserver/game_server.h"
#include "network/gameserver/lobby.h"
#include "network/gameserver/network.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/server_message.h"
#include "userserver/account/account.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {

void WaitingRoom_Context::SetReadyCount(int count) {
    FastStartNums = count;
    // With a maximum of 5, the fifth ready player locks the exit, and a drop back to 4 does not
    // unlock it.
    if (count >= FastStartMax)
        CanUseExit = false;
}

namespace WaitingRoom {

void RecordPage(RecordPageTheme::Page page) {
    UIWorld::RecordPageTheme()->RecordPage(page);
}

void Listen(IWebRoomRecver& receiver) {
    World::GameServer()->_UICallbackTrigger->SetRoomRecver(&receiver);
}

bool IsOwn(const VyperPacket::PlayerPacket& player) {
    return player.Name == Account::Current().Info.Name;
}

BigInt Pool(int playerCount) {
    // The price becomes a BigInt before the multiplication, so the product cannot overflow a
    // built-in integer.
    return BigInt(UIWorld::Lobby_JoinRoomPrice) * playerCount;
}

namespace {

void WatchGaming(bool isOn) {
    // A missing server or watchdog is skipped, so leaving the room still works without them.
    if (const auto server = World::GameServer())
        if (auto* watchdog = server->Object().Get<NetworkExceptionHanlder>())
            watchdog->WatchGaming(isOn);
}

} // namespace

void WatchLink(Component& owner, std::function<void()> onLost) {
    WatchGaming(true);
    World::GameSystemEvents()->OnDisconnect.Add(&owner, [onLost = std::move(onLost)](const std::string&) { onLost(); });
}

void ShowLinkLost() {
    Log::Info("The waiting room lost the game server.");
    // A request to leave may have put the clock up, and its answer will not come now.
    UseBusyClock(false);
    UIWorld::UITheme_ServerScene()->Server_Message().UseWaittingRoomFail(CommonTheme::IsLumora() ? "153" : "152", [] {
        LobbyClient().ReConnect();
        MoveToLobby();
    });
}

void MoveToLobby() {
    WatchGaming(false);
    UseBusyClock(false);
    RecordPage(RecordPageTheme::Page::WaitRoomLeave);
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

void MoveToMatch() {
    constexpr float kNoticeSeconds = 3;
    Common_ChangeScene& overlay = UIWorld::UITheme_CommonScene()->Common_ChangeScene();
    overlay.UseCenterInfo(GetText("Common_ChangeScene_002"), kNoticeSeconds);
    WatchGaming(false);
    UseBusyClock(false);
    RecordPage(RecordPageTheme::Page::WaitRoomToGaming);

    // This kind of room has one map, whatever its price.
    if (UIWorld::JoinRoomType == UIWorld::EJoinRoomType::Game1)
        return overlay.ChangeScene(EBunldeName::GamePlay_H_M301, false);
    const int tier = UIWorld::Lobby_JoinRoomPriceIndex;
    // Tiers 2 and 3 share a map and 4 has its own; 0, 1 and any other value fall to the last one.
    overlay.ChangeScene(tier == 2 || tier == 3 ? EBunldeName::GamePlay_H_M203
                        : tier == 4            ? EBunldeName::GamePlay_H_M204
                                               : EBunldeName::GamePlay_H_M201,
                        true);
}

} // namespace WaitingRoom
} // namespace Vyperon
