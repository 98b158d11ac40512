#include "ui/match/hud_support.h"

#include "engine/assets/assets.h"

#include "network/gameserver/game_server.h"
#include "network/gameserver/lobby.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/record_page_theme.h"
#include "userserver/account/account.h"

namespace Vyperon {

std::string FaceOf(const std::string& skinName) {
    std::string face = skinName + "_f";
    return Assets::Find("art", face) ? face : "";
}

namespace MatchExits {
namespace {

using EJoinRoomType = UIWorld::EJoinRoomType;

Server::Lobby* ConnectedLobby() {
    const auto server = World::GameServer();
    Server::Lobby* lobby = server ? server->_Lobby.Get() : nullptr;
    return lobby && lobby->IsConnect() ? lobby : nullptr;
}

// The lobby's kind of room for a kind of joined room, where it has one.
std::optional<VyperPacket::ERoomType> LobbyRoomType(EJoinRoomType type) {
    switch (type) {
    case EJoinRoomType::Standard:
        return VyperPacket::ERoomType::Standard;
    case EJoinRoomType::Lumora:
        return VyperPacket::ERoomType::Lumora;
    case EJoinRoomType::Game1:
        return VyperPacket::ERoomType::Game1;
    case EJoinRoomType::Game2:
        return VyperPacket::ERoomType::Game2;
    default:
        return std::nullopt;
    }
}

void RecordPage(RecordPageTheme::Page page) {
    if (const auto record = UIWorld::RecordPageTheme())
        record->RecordPage(page);
}

} // namespace

BigInt AccountCurrency() {
    const AccountInfo& info = Account::Current().Info;
    return CommonTheme::IsLumora() ? BigInt(info.Ruby) : info.Diamond_BigInt;
}

void LeaveRoom() {
    if (Server::Lobby* lobby = ConnectedLobby())
        lobby->LeaveRoom();
}

void ToRoomList() {
    LeaveRoom();
    CommonTheme::OpenPriceRoom(UITheme_EWindow::None);
}

bool PlayAgain(bool isWinner) {
    const EJoinRoomType type = UIWorld::JoinRoomType;
    if (AccountCurrency() < BigInt(UIWorld::Lobby_JoinRoomPrice)) {
        if (const auto common = UIWorld::CommonTheme();
            common && (CommonTheme::IsStandard() || CommonTheme::IsLumora()))
            common->CurrencyNotEnough(CommonTheme::IsLumora() ? CommonTheme::ECurrency::Ruby
                                                              : CommonTheme::ECurrency::Diamond);
        return false;
    }
    RecordPage(isWinner ? RecordPageTheme::Page::AgainWin : RecordPageTheme::Page::AgainLose);
    const std::optional<VyperPacket::ERoomType> lobbyType = LobbyRoomType(type);
    if (Server::Lobby* lobby = ConnectedLobby(); lobby && lobbyType) {
        lobby->QuickJoin(UIWorld::Lobby_JoinRoomPrice, *lobbyType);
    } else if (const auto map = ParseEnum<EBunldeName>(LoadSceneTheme::NowSceneName());
               map && (type == EJoinRoomType::Train || type == EJoinRoomType::DebugOffLine)) {
        UIWorld::LoadSceneTheme()->MoveScene(*map);
    } else {
        ToRoomList();
    }
    return true;
}

} // namespace MatchExits
} // namespace Vyperon
