#include "combat/components.h"

#include "combat/channel/on_message.h"
#include "combat/channel/send_message.h"
#include "combat/input/skill_buttons.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<GamePlayUI_SkillButtonData>("GamePlayUI_SkillButtonData");
    registry.Add<GamePlayUI_SkillButtonManager>("GamePlayUI_SkillButtonManager");
    registry.Add<RUDP_GamePlay_OnMessage>("RUDP_GamePlay_OnMessage");
    registry.Add<RUDP_GamePlay_SendMessage>("RUDP_GamePlay_SendMessage");
}

} // namespace Vyperon
