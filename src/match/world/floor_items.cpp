/*
 * Moves and animates the objects that the arena map shows. A GSEnergy starts as Lying; a swallowed
 * one is drawn to the mouth at each physics step and then fades, a destroyed one fades at once,
 * and the end of the fade frees the id and returns the object to its pool. GSDiamond flies an
 * object with one tween for each axis, to a fixed place or to a moving head. EnergyConsume ends
 * such a flight first, so that tweens and swallowing do not both set the position.
 */
#include "match/world/floor_items.h"

#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "match/snake/effects.h"
#include "match/world/snake_manager.h"
#include "render/own_tweens.h"

namespace Vyperon {
namespace {

constexpr float kMouthReach = 0.2f;
constexpr float kSwallowPerStep = 0.3f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kRemainsReach = 2;
constexpr float dur = 1.5f; // of a flight
constexpr float kSecondsBetweenDiamonds = 0.02f;

// A curve from 0 to 1 that bends to one side. The ranges are those of its first slope, of the time and the slope of a
// key that holds it back, and of its last slope.
Curve DrawSwing(float side, RandomRange start, RandomRange holdTime, RandomRange holdSlope, RandomRange end) {
    Curve curve{{{0.2f, 0, 0, start.Draw() * side},
                 {holdTime.Draw() * side, 0, holdSlope.Draw() * side, holdSlope.Draw() * side},
                 {1, 1, end.Draw() * side, 0}}};
    // The hold key may belong before the first key: side 1 with a drawn time of 0.05 gives 0.05,
    // 0.2, 1, and side -1 makes its time negative.
    std::ranges::sort(curve.keys, {}, &Curve::Key::time);
    return curve;
}

} // namespace

void GSEnergy::OnCreated() {
    parList = HandlesBelow<ParticleSystem>(Object());
    twsList = HandlesBelow<TweenScale>(Object());
    for (TweenScale* tween : twsList)
        tween->SetEnabled(false);
    // One tween speaks for all, as FadeOut gives them the same duration. A handler on each would
    // put the object into the pool more than once. The object needs at least one TweenScale.
    twsList.at(0)->onFinished.Add(this, [this] {
        ArenaMap::DestroyNodesKey(dicKey);
        ArenaMap::DestroyToPool(Object(), energyStyle);
    });
}

void GSEnergy::Show(std::uint32_t id, ArenaMap::Style style) {
    dicKey = id;
    energyStyle = style;
    status = Status::Lying;
    SetSize();
}

void GSEnergy::SetSize() {
    // A reused object comes back shrunk to 0 by its last fade.
    for (TweenScale* tween : twsList)
        tween->SetValue(Vec3(1));
    if (energyStyle != ArenaMap::Style::BigFood)
        return;
    // Undoes the enlargement of an earlier use. Other styles have pools of their own and are not
    // enlarged.
    for (ParticleSystem* emitter : parList)
        emitter->Object().SetLocalScale(Vec3(1));
    // The death that dropped it may be told after it.
    CallLater("MatchDeadSnake", 0.02f, &GSEnergy::MatchDeadSnake);
}

// The remains of a big snake look bigger.
void GSEnergy::MatchDeadSnake() {
    const auto isNear = [this](const DudavIzave::SnakeObject& segment) {
        return glm::distance(segment.snake->LocalPosition(), Object().LocalPosition()) < kRemainsReach;
    };
    for (const DudavIzave* snake : DudavIzaveSnakeManager::currentRoomPlayer) {
        if (!snake->IsDie() || std::ranges::none_of(snake->bodyList, isNear))
            continue;
        for (ParticleSystem* emitter : parList) {
            // A remoteSize of 1 leaves the scale at 1, and 2 gives 1.8. The first dead snake with
            // a segment in reach decides.
            emitter->Object().SetLocalScale(Vec3((snake->remoteSize - 1) * 0.8f + 1));
            emitter->Restart();
        }
        return;
    }
}

void GSEnergy::EnergyConsume(DudavIzave& snake) {
    // The item stays in Nodes until its fade ends, so a second consume or destroy can still find
    // it and must do nothing.
    if (status != Status::Lying)
        return;
    status = Status::Swallowed;
    gSnake = &snake;
    if (auto* diamond = Object().Get<GSDiamond>())
        diamond->EndFlight();
}

void GSEnergy::EnergyDestroy() {
    if (status == Status::Lying)
        FadeOut();
}

void GSEnergy::OnPhysicsStep() {
    if (status != Status::Swallowed)
        return;
    const SceneObject* head = gSnake ? gSnake->Head() : nullptr;
    const Vec3 position = Object().LocalPosition();
    // The mouth lies at the very edge of the head's reach, so an item that is there has arrived too.
    const Vec3 eatPos = head ? head->LocalPosition() + head->Forward() * kMouthReach : position;
    // Each step covers 30 percent of what is left: with the head at rest, a distance of 1 becomes
    // 0.7, then 0.49. It would not end by itself, so either limit counts as arrival.
    if (head && glm::distance(position, head->LocalPosition()) > kMouthReach && glm::distance(position, eatPos) > 0.01f)
        return Object().SetLocalPosition(Math::Lerp(position, eatPos, kSwallowPerStep));
    // Without a head the item fades where it is, and no snake is told that it ate.
    FadeOut();
    if (head)
        gSnake->SnakeEatEneregy();
}

void GSEnergy::FadeOut() {
    status = Status::Fading;
    for (TweenScale* tween : twsList) {
        tween->from = Vec3(1);
        tween->to = Vec3(0);
        Replay(*tween, kFadeSeconds);
    }
}

void GSDiamond::OnCreated() {
    parList = HandlesBelow<ParticleSystem>(Object());
    twpX = &Object().GetOrAdd<TweenPositionX>();
    twpY = &Object().GetOrAdd<TweenPositionY>();
    twpZ = &Object().GetOrAdd<TweenPositionZ>();
    twpY->animationCurve = {{{0.2f, 0, 0, 3.5f}, {1, 0, -3.5f, 0}}};
    // The three tweens share duration and delay, so the end of one marks the end of the flight.
    twpZ->onFinished.Add(this, &GSDiamond::arrive);
    EndFlight();
}

void GSDiamond::SetDest(const Vec3& from, const Vec3& to) {
    desPos = to;
    Fly(from, to, 0, [](float side) {
        return DrawSwing(side, {0.05f, 0.1f}, {0.02f, 0.08f}, {-0.1f, -0.05f}, {0.05f, 0.1f});
    });
}

void GSDiamond::SetTarget(DudavIzave& snake, int index) {
    followGSMode = true;
    gsTarget = &snake;
    if (!snake.Head())
        return arrive();
    const Vec3 head = snake.Head()->LocalPosition();
    // The height starts from the head's, not the diamond's, because the arc returns to its `from`
    // value and must end at the head.
    Fly({twpX->Value(), head.y, twpZ->Value()}, head, index, [](float side) {
        return DrawSwing(side, {0.5f, 1}, {0.2f, 0.8f}, {-0.5f, -0.1f}, {0.1f, 0.5f});
    });
}

// The height's curve starts and ends at 0, so its `to` only sets how high the arc goes.
void GSDiamond::Fly(const Vec3& from, const Vec3& to, int index, const std::function<Curve(float side)>& drawSwing) {
    FireDiamond();
    // Even indexes bend to one side and odd ones to the other. Each also starts 0.02 s after the
    // one before, so index 10 waits 0.2 s.
    const float side = index % 2 == 1 ? 1 : -1;
    twpX->animationCurve = drawSwing(side);
    twpZ->animationCurve = drawSwing(side);
    const Vec3 ends(to.x, Random::Range(2.0f, 5.0f), to.z);
    // The tweens must stand in the order x, y, z, as `axis` picks the matching coordinate.
    for (int axis = 0; TweenCoordinate * tween : {twpX, twpY, twpZ}) {
        tween->from = from[axis];
        tween->to = ends[axis++];
        Replay(*tween, dur, static_cast<float>(index) * kSecondsBetweenDiamonds);
    }
}

void GSDiamond::OnFrame() {
    if (!followGSMode)
        return;
    if (!gsTarget || !gsTarget->Head())
        return arrive();
    // Moves the ends of the running tweens, so that the flight lands on the head where it is now.
    const Vec3 head = gsTarget->Head()->LocalPosition();
    twpX->to = head.x;
    twpY->from = head.y;
    twpZ->to = head.z;
}

void GSDiamond::arrive() {
    EndFlight();
    // Clears the mode as it reads it, so that the pooled object does not go on following. A
    // diamond bound for a place stays there instead.
    if (std::exchange(followGSMode, false))
        ArenaMap::DestroyToPool(Object(), ArenaMap::Style::FlyingDiamond);
    else
        Object().SetLocalPosition(desPos);
}

void GSDiamond::EndFlight() {
    for (TweenCoordinate* tween : {twpX, twpY, twpZ})
        tween->SetEnabled(false);
    ShowLook(false);
}

void GSDiamond::ShowLook(bool isFlying) {
    for (ParticleSystem* emitter : parList) {
        SceneObject& look = emitter->Object();
        // A "fly" look has full size in flight and a "drop" look at rest; the other is scaled to
        // 0. Emitters with neither word in their name are left alone.
        if (Contains(look.Name(), "fly") || Contains(look.Name(), "drop"))
            look.SetLocalScale(Vec3(Contains(look.Name(), "fly") == isFlying ? 1.0f : 0.0f));
    }
}

} // namespace Vyperon
