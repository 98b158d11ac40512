/*
 * Builds the command texts for the server and hands them to Output. Each member that sends a
 * command formats a name, a ':' and the fields, and the private Send forwards the result, or logs
 * and drops it while there is no Output. OnStart fills Output, so texts sent earlier get through
 * only if it was set by hand. The two static calls first ask whether an offline simulation is
 * running.
 */
#include "combat/channel/send_message.h"

#include "engine/core/log.h"
#include "match/offline/main_caculate.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"

namespace Vyperon {
namespace {

// The comma goes in only once the text has content, so 4 and 9 give "4,9" and an empty list gives
// an empty text.
std::string Joined(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// Up to seven significant digits, with a point: 12.5, -3, 0.25.
std::string Place(const Vec3& position) {
    return fmt::format("{:.7g},{:.7g},{:.7g}", position.x, position.y, position.z);
}

} // namespace

void RUDP_GamePlay_SendMessage::OnStart() {
    // An Output that was set before is kept. Without a game server it stays null.
    if (!Output && World::GameServer())
        Output = World::GameServer()->_GameProcess.Get();
}

// Offline rooms have no server to echo a use, so they send nothing.
void RUDP_GamePlay_SendMessage::CN_UseSkill(std::uint8_t playerID, int row) {
    Log::Debug("請求使用技能2");
    // fmt writes a std::uint8_t as a number, not a character: player 3 with row 12 gives
    // "CN_UseSkill:3,12".
    if (Instance && !MainCaculate::Inst)
        Instance->Send(fmt::format("CN_UseSkill:{},{}", playerID, row));
}

// The category goes straight to the simulation or the game process, so replacing Output does not
// redirect it.
void RUDP_GamePlay_SendMessage::UseSkill(VyperPacket::Skill::Category category) {
    if (MainCaculate* simulation = MainCaculate::Inst)
        simulation->UseSkill(category);
    else
        World::GameServer()->_GameProcess->SendInput(category);
}

void RUDP_GamePlay_SendMessage::Send_ApplayDamage(std::uint8_t playerID, int damagePercent, std::string_view attackName,
                                                  const std::vector<int>& ids) {
    // The ids share the last '/' field, parted by ','. The attack name is written as it is, so a
    // '/' inside it would read as a separator.
    if (!ids.empty())
        Send(fmt::format("CN_ApplayDamage:{}/{}/{}/{}", playerID, damagePercent, attackName, Joined(ids)));
}

void RUDP_GamePlay_SendMessage::Send_ApplayDamage(std::uint8_t playerID, int damagePercent, std::string_view attackName,
                                                  int id) const {
    // The layout is that of the list form, so one id looks the same as a list of one.
    const std::string text = fmt::format("CN_ApplayDamage:{}/{}/{}/{}", playerID, damagePercent, attackName, id);
    Log::Debug("發送給DP,[打到對方]訊息{}", text);
    Send(text);
}

void RUDP_GamePlay_SendMessage::Send_StatusEffects(std::uint8_t playerID, int row, const std::vector<int>& ids) {
    if (!ids.empty())
        Send(fmt::format("CN_CS_StatusEffects:{}/{}/{}", playerID, row, Joined(ids)));
}

void RUDP_GamePlay_SendMessage::CN_NewMonster(std::string_view monsterName, const Vec3& position) const {
    // The position fills three fields of its own: (1.5, 0, -2) is written as "1.5,0,-2" after the
    // name.
    Send(fmt::format("CN_NewMonster:{},{}", monsterName, Place(position)));
}

void RUDP_GamePlay_SendMessage::CN_SetPlayerResurrection(int playerID, const Vec3& position) const {
    Send(fmt::format("CN_Player_SetResurrection:{},{}", playerID, Place(position)));
}

void RUDP_GamePlay_SendMessage::CN_SetPlayerPos(int playerID, const Vec3& position) const {
    Send(fmt::format("CN_Player_SetPos:{},{}", playerID, Place(position)));
}

void RUDP_GamePlay_SendMessage::CN_SetPlayerSkin(int playerID, std::string_view skin) const {
    Send(fmt::format("CN_Player_SetSkin:{},{}", playerID, skin));
}

void RUDP_GamePlay_SendMessage::CN_SetPlayerDirect(int playerID, int sector) const {
    Send(fmt::format("CN_Player_SetDirection:{},{}", playerID, sector));
}

void RUDP_GamePlay_SendMessage::Send(const std::string& text) const {
    // Output is a plain pointer that this class neither owns nor clears, so its target must
    // outlive the sends.
    if (Output)
        Output->Send(text);
    else
        Log::Debug("沒有連線，丟棄:{}", text);
}

} // namespace Vyperon
