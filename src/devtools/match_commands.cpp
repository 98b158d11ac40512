/*
 * Each method makes one call on the shared sender with the own snake's player id filled in. Both
 * the sender's Instance and gSnake must therefore exist before a method runs.
 */
#include "devtools/match_commands.h"

#include "combat/channel/send_message.h"
#include "match/snake/dudav_izave.h"
#include "match/world/snake_manager.h"

namespace Vyperon {

namespace {

constexpr std::string_view kStrike = "TurtleLightning";

std::uint8_t OwnID() {
    return DudavIzaveSnakeManager::gSnake->playerID;
}

RUDP_GamePlay_SendMessage& Sender() {
    return *RUDP_GamePlay_SendMessage::Instance;
}

} // namespace

VersionFunctionManager::VersionFunctionManager() {
    AddCommand("PlayerDel", this, &VersionFunctionManager::PlayerDel);
    AddCommand("PlayerRe", this, &VersionFunctionManager::PlayerRe);
}

void VersionFunctionManager::PlayerDel() {
    Sender().Send_ApplayDamage(OwnID(), 0, kStrike, OwnID());
}

void VersionFunctionManager::PlayerRe() {
    Sender().CN_SetPlayerResurrection(OwnID(), Vec3(0));
}

// Has no command in the constructor, unlike the other two; the caller has to supply the position.
void VersionFunctionManager::PlayerPos(const Vec3& position) {
    Sender().CN_SetPlayerPos(OwnID(), position);
}

} // namespace Vyperon
