/*
 * Turns the player's actions in a match into command payloads for the server. _Start must supply
 * the network before anything can be sent; after that every action goes through SendCommand, which
 * needs a live gaming handler. Headings are filtered so that only changes are sent. When the
 * component is disabled, other than at program exit, the account's currencies are refreshed.
 */
#include "network/gameserver/game_process.h"

#include "engine/core/log.h"
#include "network/gameserver/network.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/session/game_system.h"
#include "userserver/session/world.h"

namespace Vyperon {

void GameProcess::_Start(Server::Network& network) {
    Connect = &network;
    // Forgets the last match's heading, so the first one of this match is sent even if it is the
    // same.
    lastD32.reset();
}

void GameProcess::SendInput(float angle) {
    const auto code = Controller::Direction::GetD32(angle);
    // exchange stores the new code and returns the old one for the comparison. Angles that fall
    // into the same step send once, and an empty lastD32 differs from any code.
    if (std::exchange(lastD32, code) != code)
        SendCommand(ClientGameCode::DIRECTION, static_cast<std::uint8_t>(code));
}

void GameProcess::SendInput(VyperPacket::Skill::Category skill) {
    SendCommand(ClientGameCode::SKILL, static_cast<std::uint8_t>(skill));
}

void GameProcess::Rebirth(int type) {
    // A reborn snake faces a new way, so a heading that was held through the death must be sent again.
    lastD32.reset();
    SendCommand(ClientGameCode::Rebirth, type);
}

void GameProcess::UseItem() {
    SendCommand(ClientGameCode::Item);
}

void GameProcess::Leave() {
    SendCommand(ClientGameCode::Leave);
}

void GameProcess::Broadcast(const std::string& data) {
    SendCommand(ClientGameCode::Broadcast, data);
}

void GameProcess::Send(const std::string& data) {
    SendCommand(ClientGameCode::PureData, data);
}

void GameProcess::SendCommand(std::uint8_t command, Value argument) {
    if (!Connect || !Connect->GamingHandler)
        return Log::Warning("Match command {} was dropped: there is no connection.", command);
    // Key 0 holds the command and key 1 its argument. UseItem passes none, so its payload has key
    // 0 alone.
    Payload payload{{0, command}};
    if (!argument.IsNull())
        payload.Set(1, std::move(argument));
    Connect->GamingHandler->SendToServer(std::move(payload));
}

void GameProcess::RefreshCurrencies() {
    if (!World::GameSystem())
        return Log::Error("World.GameSystem is null...");
    // A copy taken before the request, so that FireCurrencyChanges has the earlier figures to
    // compare with.
    const AccountInfo before = Account::Current().Info;
    QueryResource().Request(
        [](const QueryResource::Result& result) { Log::Debug("QueryResource, Result:{0}", EnumName(result.Code)); },
        [](ECode, const std::string& message) { Log::Error("{}", message); });
    World::GameSystemEvents()->FireCurrencyChanges(before);
}

void GameProcess::OnDisabled() {
    // Nobody is left to see the figures when the program ends, and the request would hold that up.
    if (Connect && !isQuitting_)
        RefreshCurrencies();
}

} // namespace Vyperon
