// The skill objects of the top scene that are out now and may act.
#pragma once

#include "combat/skills/skill_base.h"
#include "engine/scene/scenes.h"

namespace Vyperon {

inline std::vector<SkillBase*> ActiveSkills() {
    std::vector<SkillBase*> found;
    Scenes::Top().Search(Inactive::Skip, [&](SceneObject& object) {
        if (SkillBase* skill = object.Get<SkillBase>(); skill && skill->IsInitialization_SkillBase)
            found.push_back(skill);
        return false;
    });
    return found;
}

} // namespace Vyperon
