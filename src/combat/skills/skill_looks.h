// How a skill effect sits in the match: a decal dropped onto the ground that cannot be broken, and a look that tells
// whether the caster is a friend of the own snake.
#pragma once

#include "combat/skills/skill_base.h"

namespace Vyperon {

// Drops its object onto the nearest indestructible floor or object below it, once each time it comes on.
class skill_FloorEffects final : public Component {
public:
    float OffsetHeight = 0;
    // Puts the object back where its template had it each time it comes on, before it drops.
    bool ReHeight = false;
    VY_FIELDS(OffsetHeight, ReHeight)

    std::string Tag_Invincible_Object, Tag_Invincible_Floor;

    void OnStart() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Place();

    bool Onebool = false, ReHeightOnebool = false;
    Vec3 TT{0};
};

// Shows the first of its looks for a caster that is not a friend of the own snake, the second for one that is.
class skill_Glasses final : public Component {
public:
    Handle<::Vyperon::SkillBase> SkillBase;
    std::vector<Handle<SceneObject>> Effs;
    VY_FIELDS(SkillBase, Effs)

    static bool IsFriendly_Camp_F(const GSidentification& owner, const std::vector<Character_Camp>& friendly);
    // Shows look n, and hides the others.
    void OpenEffs(int n);

    void OnStart() override;
    void OnFrame() override;

private:
    Handle<GSidentification> Owner;
};

} // namespace Vyperon
