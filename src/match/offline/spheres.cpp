/*
 * Turns sphere contacts into calls on the one MainCaculate instance. A head that touches another
 * character's sphere dies by it, a collector picks up food or records a trap's status bit, and a
 * trap runs its own timetable in physics steps.
 */
#include "match/offline/spheres.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "match/offline/main_caculate.h"

namespace Vyperon {
namespace {

constexpr int kTrapThatFollowsItsOwner = 2;

int StepsIn(float seconds) {
    return Math::RoundToInt(seconds / Time::kPhysicsStepSeconds);
}

} // namespace

void GSHead::OnTriggerEnter(Collider& other) {
    const std::uint8_t slot = Object().Get<GSid>()->GetMyId();
    // Spheres with the head's own slot are ignored, so a snake can cross itself.
    if (const auto* owner = other.Object().Get<GSid>(); owner && owner->GetMyId() != slot)
        MainCaculate::Inst->UseSkill_Die(slot, owner->GetMyId());
}

void GSCollector::OnTriggerEnter(Collider& other) {
    if (const auto* food = other.Object().Get<GSeg>())
        MainCaculate::Inst->PickUp(slot, food->GetEgId());
    else if (const auto* trap = other.Object().Get<GStp>())
        MainCaculate::Inst->Character(slot).RSState |= trap->data.suffer;
}

void GSCollector::OnTriggerExit(Collider& other) {
    if (const auto* trap = other.Object().Get<GStp>())
        MainCaculate::Inst->Character(slot).RSState ^= trap->data.suffer;
}

void GStp::OnPhysicsStep() {
    if (data.type == kTrapThatFollowsItsOwner)
        Object().SetPosition(MainCaculate::Inst->Character(data.id).Head().Position());
    // With the defaults, scale goes to 4.2 after 0.5 seconds and 0.01 at 9.5, and the trap is
    // returned at 10.
    if (++steps_ == StepsIn(data.spellTime))
        Object().SetLocalScale(Vec3(data.scale * 0.6f));
    else if (steps_ == StepsIn(data.duration - 0.5f))
        Object().SetLocalScale(Vec3(0.01f));
    else if (steps_ == StepsIn(data.duration))
        MainCaculate::Inst->ReturnTrap(Object());
}

} // namespace Vyperon
