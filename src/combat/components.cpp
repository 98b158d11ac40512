/*
 * Enters the combat components in the component registry, pairing each class with a string key.
 * The key is spelled exactly like the class, and it is the name by which scene files ask for the
 * component. The includes above the function bring in the classes that serve as template
 * arguments.
 */
#include "combat/components.h"

#include "combat/channel/on_message.h"
#include "combat/channel/send_message.h"
#include "combat/input/skill_aim.h"
#include "combat/input/skill_buttons.h"
#include "combat/skills/damage_skill.h"
#include "combat/skills/skill_adaptive.h"
#include "combat/skills/skill_assign.h"
#include "combat/skills/skill_damage.h"
#include "combat/skills/skill_effect_parts.h"
#include "combat/skills/skill_emitters.h"
#include "combat/skills/skill_looks.h"
#include "combat/skills/skill_message.h"
#include "combat/skills/skill_punching.h"
#include "combat/skills/skill_state_control.h"
#include "combat/skills/survival_time.h"
#include "combat/stages/artillery.h"
#include "combat/stages/monster_manager.h"
#include "combat/stages/scene_event_m201.h"
#include "combat/stages/scene_event_m301.h"
#include "combat/stages/turtle_lightning_event.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

// A new combat component needs a line here before a scene file can name it. When a class is
// renamed, its key has to stay, or the scene files that hold the old name have to change with it.
void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<GamePlayUI_SkillButtonData>("GamePlayUI_SkillButtonData");
    registry.Add<GamePlayUI_SkillButtonManager>("GamePlayUI_SkillButtonManager");
    registry.Add<RUDP_GamePlay_OnMessage>("RUDP_GamePlay_OnMessage");
    registry.Add<RUDP_GamePlay_SendMessage>("RUDP_GamePlay_SendMessage");
    registry.Add<SkillAim>("SkillAim");
    registry.Add<Skill_Adaptive>("Skill_Adaptive");
    registry.Add<Skill_ArrowRain>("Skill_ArrowRain");
    registry.Add<Skill_Show2DUI>("Skill_Show2DUI");
    registry.Add<DamageSkill>("DamageSkill");
    registry.Add<MonsterManager>("MonsterManager");
    registry.Add<SceneEvent_M201>("SceneEvent_M201");
    registry.Add<SceneEvent_M301>("SceneEvent_M301");
    registry.Add<Artillery>("Artillery");
    registry.Add<ArtilleryHeadUI>("ArtilleryHeadUI");
    registry.Add<SkillMessage>("SkillMessage");
    registry.Add<SurvivalTime>("SurvivalTime");
    registry.Add<TurtleLightningEvent>("TurtleLightningEvent");
    // The keys from here on begin with a small letter, as their classes do; Skill_Adaptive and
    // skill_Assign follow different spellings, and both must be kept.
    registry.Add<skill_Assign>("skill_Assign");
    registry.Add<skill_Damage>("skill_Damage");
    registry.Add<skill_FloorEffects>("skill_FloorEffects");
    registry.Add<skill_Glasses>("skill_Glasses");
    registry.Add<skill_MoverMissile>("skill_MoverMissile");
    registry.Add<skill_PointTransmitter>("skill_PointTransmitter");
    // This key differs from the one before it only in the ending "_n", yet it stands for a class
    // of its own.
    registry.Add<skill_PointTransmitter_n>("skill_PointTransmitter_n");
    registry.Add<skill_StateControl>("skill_StateControl");
    registry.Add<skill_TimingOpen>("skill_TimingOpen");
    registry.Add<skillPunching>("skillPunching");
}

} // namespace Vyperon
