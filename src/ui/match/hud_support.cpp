/*
 * Gives the match windows a skin's face picture and the ways on from a match. PlayAgain compares
 * the account's balance with the price of the joined room, records a win or lose page, then goes
 * on by quick join, by loading the current map again, or through ToRoomList. The room type, price,
 * themes and lobby are looked up afresh on each call, so no state is kept here between calls.
 */
#include "ui/match/hud_support.h"

#include "engine/assets/assets.h"

#include "network/gameserver/game_server.h"
#include "network/gameserver/lobby.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/record_page_theme.h"
#include "ui/lobby/connected_user.h"
#include "userserver/account/account.h"

namespace Vyperon {

std::string FaceOf(const std::string& skinName) {
    std::string face = skinName + "_f";
    // The picture's name is the skin's name plus "_f", so "abc" looks for "abc_f"; without such a
    // picture the result is an empty string.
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

// Unless the server sent the player away; a link that it dropped while idle is made again.
bool CanReachLobby() {
    const auto server = World::GameServer();
    return server && server->_Lobby && !server->_Lobby->IsKick;
}

// Whether the lobby has rooms of a kind of joined room, to play again in.
bool HasLobbyRooms(EJoinRoomType type) {
    return type == EJoinRoomType::Standard || type == EJoinRoomType::Lumora || type == EJoinRoomType::Game1 ||
           type == EJoinRoomType::Game2;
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
    // Leaving is skipped without a lobby connection, but the room list is opened either way.
    LeaveRoom();
    CommonTheme::OpenPriceRoom(UITheme_EWindow::None);
}

bool PlayAgain(bool isWinner) {
    const EJoinRoomType type = UIWorld::JoinRoomType;
    // A balance equal to the price is enough: with a price of 100, 100 goes on and 99 returns
    // false before a page is recorded.
    if (AccountCurrency() < BigInt(UIWorld::Lobby_JoinRoomPrice)) {
        if (const auto common = UIWorld::CommonTheme();
            common && (CommonTheme::IsStandard() || CommonTheme::IsLumora()))
            common->CurrencyNotEnough(CommonTheme::IsLumora() ? CommonTheme::ECurrency::Ruby
                                                              : CommonTheme::ECurrency::Diamond);
        return false;
    }
    RecordPage(isWinner ? RecordPageTheme::Page::AgainWin : RecordPageTheme::Page::AgainLose);
    // A lobby room without a connected user, or whose player was kicked, falls past this branch;
    // since it is neither Train nor DebugOffLine, it ends in ToRoomList.
    if (UITheme_ConnectedUser* user = UIWorld::UITheme_ConnectedUser();
        user && HasLobbyRooms(type) && CanReachLobby()) {
        user->QuickJoinRoom();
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
