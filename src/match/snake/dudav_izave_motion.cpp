// The snake view's intake of the server's states, and the easing of head and body towards them.
#include "match/snake/dudav_izave.h"

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "match/snake/effects.h"
#include "match/snake/segment_components.h"
#include "match/world/score_and_environment.h"
#include "match/world/world_manager.h"

namespace Vyperon {
namespace {

constexpr float kEasePerStep = 0.1f;
constexpr float kBankPerYawLag = 10;
constexpr int kShakeSteps = 10;
// A snake that is off screen is laid out this often, so that it is in place when it comes into view.
constexpr int kStepsBetweenRefreshes = 25;
constexpr int kStepsBetweenBoundaryWarnings = 15;

const PropertyId multiKey("_Multi");

// Also gives the least value for a NaN.
float ClampReported(float value, float least) {
    return value >= least ? std::min(value, 99.0f) : least;
}

// Turns a segment a step towards a point, and banks it into the turn by as much as its yaw lags.
Quat getDriftRotation(const SceneObject& segment, const Vec3& point) {
    const Quat target =
        Math::Lerp(segment.LocalRotation(), Math::LookRotation(point - segment.LocalPosition()), kEasePerStep);
    const Vec3 angles = segment.LocalEulerAngles();
    const float bank = (angles.y - Math::EulerAngles(target).y) * kBankPerYawLag - angles.z;
    return Math::Lerp(target, target * Math::AngleAxis(bank, kForward), 0.5f);
}

} // namespace

void DudavIzave::Remote_Snake(const VyperPacket::GamerPacket& Gamer) {
    remotePos = DudavIzaveWorldManager::ExMath2Engine(Gamer.HeadPos);
    remoteInterval = ClampReported(Gamer.BodyInterval, 0.25f);
    remoteSize = ClampReported(Gamer.BodySizeRatio, 0.15f);
    remoteItem = Gamer.BackpackItem;
    CooldownReduction = Gamer.CooldownReduction / 100;
    if (Gamer.DiamondValue > playerDiamond)
        RaiseIfOwn(Event_playerGetDiamond);
    playerDiamond = Gamer.DiamondValue;
    if (IsDie() || bodyList.empty())
        return;

    // Each state closes half of the gap, so a large change of length plays out over several.
    const int gap = std::clamp(Gamer.Length, kLeastLength, kMostLength) - currentLength();
    for (int i = 0; i < (std::abs(gap) + 1) / 2; ++i)
        gap > 0 ? addBody() : subBody();
    if (gap > 0)
        scaleBodySize();
}

void DudavIzave::PassMove() {
    if (!HasStatus(die))
        passKey = kShakeSteps;
}

void DudavIzave::OnPhysicsStep() {
    if (IsOwn())
        ++ticker;
    if (HasStatus(die | destroy | Test) || bodyList.empty() || DudavIzaveWorldManager::isEndGame) {
        isVisible = false;
        return;
    }
    isVisible = bodyList.front().renderInst->IsOnScreen();
    csLerp();
    if (IsOwn() && ticker % kStepsBetweenBoundaryWarnings == 0 &&
        glm::length(remotePos) > DudavIzaveEnivormentManager::ServerBoundary)
        putEffectOnSnakeHead(cacheOutSideBoundaryEffect, true);
}

void DudavIzave::csLerp() {
    if (passKey > 0)
        return Shake();
    const bool anyBodyRenderVisible =
        ticker % kStepsBetweenRefreshes == 0 ||
        std::ranges::any_of(bodyList, [](const SnakeObject& segment) { return segment.renderInst->IsOnScreen(); });
    if (isClientShow)
        remotePos = dummy->LocalPosition();

    SceneObject& head = *Head();
    const bool isMoving = !DudavIzaveWorldManager::IsSamePlace(remotePos, head.LocalPosition());
    head.SetLocalRotation(anyBodyRenderVisible && isMoving ? getDriftRotation(head, remotePos)
                                                           : Math::LookRotation(-remotePos));
    head.SetLocalPosition(Math::Lerp(head.LocalPosition(), remotePos, kEasePerStep));

    ggs->SetHead(remotePos);
    ggs->SetPadding(remoteInterval);
    ggs->Update(Time::kPhysicsStepSeconds);

    if (anyBodyRenderVisible) {
        std::vector<Vec3>& bodyPosList = ggs->GetBodyPos();
        FollowBody(bodyPosList);
        if (std::exchange(preRemoteSize, remoteSize) != remoteSize)
            scaleBodySize();
        visibleShoadow->UpdateShadow(bodyPosList, remoteSize);
        pseudoPointLight->Object().SetEulerAngles({90, 0, 0});
        pseudoLightMaterial_->SetFloat(multiKey, head.LocalPosition().y);
    } else {
        visibleShoadow->HideShadow();
    }
    preAnyBodyRenderIsVisible = anyBodyRenderVisible;
}

void DudavIzave::Shake() {
    --passKey;
    const float offset = Random::Range(0.015f, 0.02f) * (Random::Value() < 0.5f ? -remoteSize : remoteSize);
    for (const SnakeObject& segment : bodyList)
        if (segment.renderInst->IsOnScreen())
            segment.snake->SetLocalPosition(segment.snake->LocalPosition() + offset);
}

// Moves the segments towards the path's points, and leaves in `points` where they are shown.
void DudavIzave::FollowBody(std::vector<Vec3>& points) {
    points.front() = Head()->LocalPosition();
    for (std::size_t i = 1; i < std::min(bodyList.size(), points.size()); ++i) {
        SceneObject& segment = *bodyList[i].snake;
        if (preAnyBodyRenderIsVisible && bodyList[i].renderInst->IsOnScreen()) {
            points[i] = Math::Lerp(segment.LocalPosition(), points[i], kEasePerStep);
            if (!DudavIzaveWorldManager::IsSamePlace(points[i - 1], segment.LocalPosition()))
                segment.SetLocalRotation(getDriftRotation(segment, points[i - 1]));
        }
        segment.SetLocalPosition(points[i]);
    }
}

void DudavIzave::putEffectOnSnakeHead(SceneObject* effect, bool forward) {
    if (const SceneObject* head = Head(); head && effect)
        runEffFromCache(*effect, head->Position() + Vec3(0, 0.25f, 0) + head->Forward() * (forward ? 0.15f : -0.15f),
                        head->LocalRotation());
}

} // namespace Vyperon
