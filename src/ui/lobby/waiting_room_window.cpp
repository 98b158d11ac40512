#include "ui/lobby/waiting_room_window.h"

#include "network/gameserver/game_server.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/windows/common_change_scene.h"
#include "userserver/account/account.h"

namespace Vyperon {

void WaitingRoom_Context::SetReadyCount(int count) {
    FastStartNums = count;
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
    return BigInt(UIWorld::Lobby_JoinRoomPrice) * playerCount;
}

void MoveToLobby() {
    UseBusyClock(false);
    RecordPage(RecordPageTheme::Page::WaitRoomLeave);
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

void MoveToMatch() {
    constexpr float kNoticeSeconds = 3;
    Common_ChangeScene& overlay = UIWorld::UITheme_CommonScene()->Common_ChangeScene();
    overlay.UseCenterInfo(GetText("Common_ChangeScene_002"), kNoticeSeconds);
    UseBusyClock(false);
    RecordPage(RecordPageTheme::Page::WaitRoomToGaming);

    if (UIWorld::JoinRoomType == UIWorld::EJoinRoomType::Game1)
        return overlay.ChangeScene(EBunldeName::GamePlay_H_M301, false);
    const int tier = UIWorld::Lobby_JoinRoomPriceIndex;
    overlay.ChangeScene(tier == 2 || tier == 3 ? EBunldeName::GamePlay_H_M203
                        : tier == 4            ? EBunldeName::GamePlay_H_M204
                                               : EBunldeName::GamePlay_H_M201,
                        true);
}

} // namespace WaitingRoom
} // namespace Vyperon
