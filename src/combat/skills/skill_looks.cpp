/*
 * Drops a ground decal and picks the look that marks a caster as friend or not. The decal part
 * works once per activation: enabling clears a flag, and the next frame sets it and casts one set
 * of rays. The caster part runs each frame, so a change of camp shows without any event.
 */
#include "combat/skills/skill_looks.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/segment_components.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"

namespace Vyperon {
namespace {

constexpr float kRise = 3, kReach = 500, kAboveGround = 0.01f;

} // namespace

void skill_FloorEffects::OnStart() {
    Tag_Invincible_Object = GamePlay_TagManager::Invincible_Object;
    Tag_Invincible_Floor = GamePlay_TagManager::Invincible_Floor;
    TT = Object().LocalPosition();
    ReHeightOnebool = true;
}

void skill_FloorEffects::OnEnabled() {
    Onebool = false;
    // Until OnStart has recorded TT, ReHeightOnebool keeps the object from being moved to TT's
    // initial zero.
    if (ReHeight && ReHeightOnebool)
        Object().SetLocalPosition(TT);
}

void skill_FloorEffects::OnFrame() {
    if (!std::exchange(Onebool, true))
        Place();
}

// From a little above, so that a decal that starts just under the ground still finds it. Over no such ground it stays
// up there.
void skill_FloorEffects::Place() {
    SceneObject& self = Object();
    self.SetPosition(self.Position() + self.Up() * kRise);
    // The first hit that passes both tests wins, so the result depends on the order in which the
    // hits are listed.
    for (const Physics::RaycastHit& hit : Physics::RaycastAll(self.Position(), -self.Up(), kReach)) {
        if (hit.collider->isTrigger)
            continue;
        const std::string& tag = hit.collider->Object().Tag();
        if (tag != Tag_Invincible_Object && tag != Tag_Invincible_Floor)
            continue;
        const Vec3 at = self.Position();
        // Only the height follows the hit: ground at 2 with an OffsetHeight of 0.5 gives 2.51.
        self.SetPosition({at.x, hit.point.y + OffsetHeight + kAboveGround, at.z});
        return;
    }
}

void skill_Glasses::OnStart() {
    if (!SkillBase)
        SkillBase = Object().Get<::Vyperon::SkillBase>();
}

bool skill_Glasses::IsFriendly_Camp_F(const GSidentification& owner, const std::vector<Character_Camp>& friendly) {
    const DudavIzave* snake = owner.gSnake.Get();
    // An owner without a snake counts as no friend.
    return snake && std::ranges::count(friendly, snake->Have_Camp) > 0;
}

void skill_Glasses::OnFrame() {
    if (!SkillBase || !SkillBase->Owner_CS)
        return;
    Owner = SkillBase->Owner_CS;
    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    OpenEffs(own && IsFriendly_Camp_F(*Owner, own->Friendly_Camp) ? 1 : 0);
}

void skill_Glasses::OpenEffs(int n) {
    // An n outside the list hides every look. Looks already in the right state are left alone,
    // since this runs each frame.
    for (std::size_t i = 0; i < Effs.size(); ++i)
        if (SceneObject* look = Effs[i].Get(); look && look->IsActiveSelf() != (static_cast<int>(i) == n))
            look->SetActive(static_cast<int>(i) == n);
}

} // namespace Vyperon
