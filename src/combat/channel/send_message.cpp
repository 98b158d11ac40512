#include "combat/channel/send_message.h"

#include "engine/core/log.h"
#include "match/offline/main_caculate.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"

namespace Vyperon {
namespace {

std::string Joined(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

} // namespace

void RUDP_GamePlay_SendMessage::OnStart() {
    if (!Output && World::GameServer())
        Output = World::GameServer()->_GameProcess.Get();
}

// Offline rooms have no server to echo a use, so they send nothing.
void RUDP_GamePlay_SendMessage::CN_UseSkill(std::uint8_t playerID, int row) {
    Log::Debug("請求使用技能2");
    if (Instance && !MainCaculate::Inst)
        Instance->Send(fmt::format("CN_UseSkill:{},{}", playerID, row));
}

void RUDP_GamePlay_SendMessage::UseSkill(VyperPacket::Skill::Category category) {
    if (MainCaculate* simulation = MainCaculate::Inst)
        simulation->UseSkill(category);
    else
        World::GameServer()->_GameProcess->SendInput(category);
}

void RUDP_GamePlay_SendMessage::Send_ApplayDamage(std::uint8_t playerID, int damagePercent, std::string_view attackName,
                                                  const std::vector<int>& ids) {
    if (!ids.empty())
        Send(fmt::format("CN_ApplayDamage:{}/{}/{}/{}", playerID, damagePercent, attackName, Joined(ids)));
}

void RUDP_GamePlay_SendMessage::Send_StatusEffects(std::uint8_t playerID, int row, const std::vector<int>& ids) {
    if (!ids.empty())
        Send(fmt::format("CN_CS_StatusEffects:{}/{}/{}", playerID, row, Joined(ids)));
}

void RUDP_GamePlay_SendMessage::Send(const std::string& text) const {
    if (Output)
        Output->Send(text);
    else
        Log::Debug("沒有連線，丟棄:{}", text);
}

} // namespace Vyperon
