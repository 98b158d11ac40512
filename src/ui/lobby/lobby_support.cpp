/*
 * Helpers shared by the lobby's windows: they reach the game server's lobby, look up entry prices
 * without failing on an unknown room or index, and pass on requests for the busy clock and for
 * other windows.
 */
#include "ui/lobby/lobby_support.h"

#include "engine/core/log.h"
#include "network/gameserver/game_server.h"
#include "ui/framework/windows/common_loading.h"

namespace Vyperon {

Server::Lobby& LobbyClient() {
    return *World::GameServer()->_Lobby;
}

std::vector<int> PriceTags(UIWorld::EJoinRoomType type) {
    const auto& tags = LobbyClient().RoomTagPrice;
    const auto found = tags.find(static_cast<VyperPacket::ERoomType>(type));
    return found == tags.end() ? std::vector<int>() : found->second;
}

std::optional<int> PriceTag(UIWorld::EJoinRoomType type, int index) {
    const std::vector<int> tags = PriceTags(type);
    // With three prices, index 2 gives the last one, while 3 and -1 give nothing.
    return index >= 0 && index < std::ssize(tags) ? std::optional(tags[index]) : std::nullopt;
}

void UseBusyClock(bool isUse) {
    CommonTheme::Common_Loading().UseClock(isUse);
}

void OpenFeature(UITheme_EWindow window) {
    if (const auto lobby = UIWorld::UITheme_LobbyScene(); lobby->FindWindow(window))
        lobby->UseWindow(window);
    else
        Log::Error("The lobby has no window {}", EnumName(window));
}

} // namespace Vyperon
