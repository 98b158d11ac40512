#include "combat/channel/send_message.h"

#include "match/offline/main_caculate.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"

namespace Vyperon {

void RUDP_GamePlay_SendMessage::UseSkill(VyperPacket::Skill::Category category) {
    if (MainCaculate* simulation = MainCaculate::Inst)
        simulation->UseSkill(category);
    else
        World::GameServer()->_GameProcess->SendInput(category);
}

} // namespace Vyperon
