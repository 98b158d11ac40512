/*
 * Runs a small snake prototype around JVyper::GameManager, which takes snakes, items and effects
 * from EffectPool. PrototypeStick reports presses and drags to it, and its OnFrame turns them into
 * a moving point for the player's snake. The commands added in its constructor start the same
 * methods by name. Timed effects store an end time that OnFrame compares with the clock, or let
 * tweens change fields that OnFrame or OnLateFrame copies into materials. Most effects need the
 * player's snake or the camera and do nothing without it.
 */
#include "devtools/prototype/prototype_game.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/animation.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "match/control/match_camera.h"
#include "render/small_effects.h"

namespace Vyperon {

namespace {

constexpr float kChaseSeconds = 1;
constexpr float kStickLead = 2;
constexpr int kPrototypeFrameRate = 30;
constexpr float kExpressionSeconds = 2;
constexpr float kStormStart = 30, kStormEnd = 10, kStormSizeStart = 3, kStormSizeEnd = 0.9f, kStormSeconds = 8;
constexpr Vec3 kPlayerSpawn{10.45f, 0, 0}, kPlayerRebirth{10.45f, 0, 1.23f};
constexpr float kAiMinX = -15.49f, kAiMaxX = 17.6f, kAiMinZ = -19, kAiMaxZ = 15.5f;
constexpr int kAiLeastSegments = 4, kAiMostSegments = 11;
constexpr float kItemMinX = -10.8f, kItemMaxX = 9.6f, kItemMinZ = -12.7f, kItemMaxZ = 12;
constexpr int kItemsPerSpawn = 10;
constexpr float kExtraParticleSeconds = 3;
const PropertyId kDistortion("_Distortion"), kCubicDistortion("_CubicDistortion"), kScale("_Scale");
const PropertyId kStormDistance("_Dist");

} // namespace

void LensDistortionBlur::OnEnabled() {
    // Made on the first enabling that finds a shader, and kept for later ones.
    if (!material_ && shader)
        material_ = std::make_shared<Material>(shader);
}

void LensDistortionBlur::OnDisabled() {
    // Clears the pass only while it is still this component's own, so a pass that something else
    // has set since stays.
    if (auto* camera = Object().Get<Camera>(); camera && camera->screenPass == material_)
        camera->screenPass = nullptr;
}

void LensDistortionBlur::OnLateFrame() {
    auto* camera = Object().Get<Camera>();
    if (!camera || !material_)
        return;
    // Copied every frame, because the tweens in CameraFollow::Play change the fields of this
    // component and not the material.
    material_->SetFloat(kDistortion, Distortion);
    material_->SetFloat(kCubicDistortion, CubicDistortion);
    material_->SetFloat(kScale, Scale);
    camera->screenPass = material_;
}

void CameraFollow::OnEnabled() {
    StartChasing();
}

void CameraFollow::SetTarget(SceneObject* newTarget) {
    target = newTarget;
    StartChasing();
}

void CameraFollow::StartChasing() {
    if (!target || !IsLockPos)
        return;
    // The old move is ended first, or two tweens would pull the camera toward different points.
    Tweens::Kill(tween.Get());
    // Auto-kill is off so that the tween outlives its arrival and OnFrame can give it a new end
    // value.
    tween =
        Tweens::Move(Object(), target->Position(), kChaseSeconds).SetEase(Ease).SetAutoKill(false).SetTimeScale(Speed);
    targetLastPos = target->Position();
}

void CameraFollow::OnFrame() {
    // A stopped camera also puts off the end of a running flash, as that check comes further down.
    if (IsStop)
        return;
    // Measured from the point last aimed at, not from the camera. With a KeepDistance of 0.5, two
    // steps of 0.3 the same way aim anew on the second, at 0.6.
    if (target && tween && glm::distance(target->Position(), targetLastPos) >= KeepDistance) {
        targetLastPos = target->Position();
        tween->SetTimeScale(Speed).ChangeEndValue(targetLastPos);
    }
    // Despite the names, this ends the flash of either kind of death, since Play sets both fields.
    if (IsPlayerDeathFX && Time::Now() >= PlayerDeathTimeN) {
        IsPlayerDeathFX = false;
        if (LensDistortionBlur)
            LensDistortionBlur->SetEnabled(false);
    }
}

void CameraFollow::Play(const Flash& flash) {
    if (!LensDistortionBlur)
        return;
    // An earlier flash may still be running and would write to the same three lens fields.
    for (Handle<Tween>& running : flashTweens_)
        Tweens::Kill(running.Get());
    flashTweens_.clear();
    ::Vyperon::LensDistortionBlur& lens = *LensDistortionBlur;
    lens.SetEnabled(true);
    // Starts from the rest values, which leave the picture undistorted: 0 for both distortions and
    // 1 for the scale.
    lens.Distortion = lens.CubicDistortion = 0;
    lens.Scale = 1;
    const auto there_and_back = [&](float& value, float peak, float rest) {
        flashTweens_.push_back(Tweens::To(&lens, value, peak, flash.inSeconds));
        // The way back waits for the way there. With 0.2 seconds in and 0.5 out, the peak comes at
        // 0.2 and rest at 0.7, which is also when OnFrame switches the lens off.
        flashTweens_.push_back(Tweens::To(&lens, value, rest, flash.outSeconds).SetDelay(flash.inSeconds));
    };
    there_and_back(lens.Distortion, flash.distortion, 0);
    there_and_back(lens.CubicDistortion, flash.cubicDistortion, 0);
    there_and_back(lens.Scale, flash.scale, 1);
    IsPlayerDeathFX = true;
    PlayerDeathTimeN = Time::Now() + flash.inSeconds + flash.outSeconds;
}

void CameraFollow::FX_PlayerDeath() {
    Play({FX_PlayerDeath_LDB_InTime, FX_PlayerDeath_LDB_Distortion, FX_PlayerDeath_LDB_CubicDistortion,
          FX_PlayerDeath_LDB_Scale, FX_PlayerDeath_LDB_OutTime});
    if (ShakeCamera)
        ShakeCamera->shake();
}

void CameraFollow::FX_OtherDeath() {
    Play({FX_OtherDeath_LDB_InTime, FX_OtherDeath_LDB_Distortion, FX_OtherDeath_LDB_CubicDistortion,
          FX_OtherDeath_LDB_Scale, FX_OtherDeath_LDB_OutTime});
}

void InteractiveEvent::PlayHit() {
    if (Animation)
        Animation->Play(HitClip);
    // A further hit moves the end time on, so the idle clip waits for the last hit to run out.
    HitTimeN = Time::Now() + HitTime;
    IsHiting = true;
}

void InteractiveEvent::OnFrame() {
    if (IsHiting && Time::Now() >= HitTimeN) {
        IsHiting = false;
        if (Animation)
            Animation->Play(IdleClip);
    }
}

float JMath::GetEulerAngleFromVector(const std::array<float, 3>& v) {
    // The heading is measured from +z toward +x and ends up above 0 and at most 360. (1, 0, 0)
    // gives 90, (-1, 0, 0) gives -90 and so 270, and straight ahead gives 360, not 0.
    const float heading = std::atan2(v[0], v[2]) * kRadToDeg;
    return heading > 0 ? heading : heading + 360;
}

namespace {

// The angle between the way from `from` to `to` and `t`'s forward, signed by one component of a cross product.
float SignedAngle(const SceneObject& from, const SceneObject& to, const Vec3& cross, int component,
                  const Vec3& forward) {
    const Vec3 way = to.Position() - from.Position();
    const float lengths = glm::length(way) * glm::length(forward);
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN. Two objects
    // at the same place have no direction between them and count as angle 0.
    const float angle =
        lengths > 0 ? std::acos(std::clamp(glm::dot(way, forward) / lengths, -1.0f, 1.0f)) * kRadToDeg : 0;
    // A cross component of exactly zero takes the second branch, so an angle of 0 comes back as
    // 360.
    return cross[component] < 0 ? angle : 360 - angle;
}

} // namespace

float JTest::angle_xz(const SceneObject& from, const SceneObject& to, const SceneObject& t) {
    const Vec3 way = to.Position() - from.Position();
    // The order of the operands decides the side. With forward (0, 0, 1), a way of (1, 0, 0) gives
    // y = -1 and returns 90; the opposite way gives y = 1 and returns 270.
    return SignedAngle(from, to, glm::cross(way, t.Forward()), 1, t.Forward());
}

float JTest::angle_yz(const SceneObject& from, const SceneObject& to, const SceneObject& t) {
    const Vec3 way = to.Position() - from.Position();
    // The x component of this product is the way's z negated, so a target further along +z returns
    // the plain angle.
    return SignedAngle(from, to, glm::cross(way, kUp), 0, t.Forward());
}

void JTest::OnStart() {
    // The depth picture that this once asked the camera for is always drawn here.
    if (pp && std::ssize(z) < pp->maxParticles)
        z.resize(pp->maxParticles);
}

void JTest::OnFrame() {
    if (!pp || !Input::KeyPressed("0"))
        return;
    z = pp->GetParticles();
    Log::Info("CHANGE! count = {}", z.size());
    // Leaves each particle three more seconds whatever its age: at age 1.5 the lifetime becomes
    // 4.5. The change is made in z and takes effect with SetParticles.
    for (ParticleSystem::Particle& particle : z)
        particle.lifetime = particle.age + kExtraParticleSeconds;
    pp->SetParticles(z);
}

namespace JVyper {

void ReturnToPool::OnEnabled() {
    // Each enabling restarts the countdown, so an object reused from the pool gets its full time
    // again.
    IsRePool = true;
    ReTimeN = Time::Now() + ReTime;
    if (!PS)
        PS = Object().GetInChildren<ParticleSystem>();
    if (PS) {
        // Particles left over from an earlier use are cleared before the system plays anew.
        PS->Stop();
        PS->Clear();
        PS->Play();
    }
}

void ReturnToPool::OnFrame() {
    if (IsRePool && Time::Now() >= ReTimeN) {
        // Cleared before the return, so one enabling hands the object back once.
        IsRePool = false;
        EffectPool::Return(Object());
    }
}

GameManager::GameManager() {
    AddCommand("Snake_Resurrection", this, &GameManager::Snake_Resurrection);
    AddCommand("Snake_AddBody", this, &GameManager::Snake_AddBody);
    AddCommand("Snake_Death", this, &GameManager::Snake_Death);
    AddCommand("NewSnakeAI", this, &GameManager::NewSnakeAI);
    AddCommand("Player_OpenExpressionToScene", this, &GameManager::Player_OpenExpressionToScene);
    AddCommand("Spawning_SmallEnergy", this, &GameManager::Spawning_SmallEnergy);
    AddCommand("Spawning_BigEnergy", this, &GameManager::Spawning_BigEnergy);
    AddCommand("Spawning_Diamond", this, &GameManager::Spawning_Diamond);
    AddCommand("FX_PlayerDeath", this, &GameManager::FX_PlayerDeath);
    AddCommand("FX_OtherDeath", this, &GameManager::FX_OtherDeath);
    AddCommand("FX_StormCircle", this, &GameManager::FX_StormCircle);
}

void GameManager::OnStart() {
    Time::SetTargetFrameRate(kPrototypeFrameRate);
    // The player's snake comes first because FX_LockLine below needs its head and draws nothing
    // without one.
    Snake_Resurrection();
    if (ExpressionButton)
        ExpressionButton->SetActive(false);
    if (StormCircle)
        StormCircle->SetActive(false);
    StormCircleV = kStormStart;
    ApplyStorm();
    FX_LockLine(box.Get());
}

SnakeCharacterManager& GameManager::SpawnSnake(const Vec3& position) {
    SceneObject& object = EffectPool::Take(Snake, position, Object().Rotation());
    auto& snake = *object.Get<SnakeCharacterManager>();
    Snakes.push_back(&snake);
    snake.GameManager = this;
    snake.Camera = Camera;
    // Taken after the push, so the first snake gets ID 1.
    snake.ID = static_cast<int>(Snakes.size());
    const std::pair<Handle<SnakeFollow>&, int> parts[] = {{snake.head, 0}, {snake.neck, 1}, {snake.tail, 3}};
    // A part missing from the template is skipped, which is why callers check the head before
    // using it.
    for (const auto& [part, number] : parts)
        if (part) {
            part->SnakeCharacterManager = &snake;
            part->Part = number;
        }
    return snake;
}

void GameManager::Snake_Resurrection() {
    SnakeCharacterManager& snake = SpawnSnake(kPlayerSpawn);
    snake.IsPlayer = true;
    SnakePlayer = &snake;
    if (Camera && snake.head)
        Camera->SetTarget(&snake.head->Object());
    snake.Snake_Resurrection(kPlayerRebirth, {});
}

void GameManager::NewSnakeAI() {
    const Vec3 place(Random::Range(kAiMinX, kAiMaxX), 0, Random::Range(kAiMinZ, kAiMaxZ));
    SnakeCharacterManager& snake = SpawnSnake(place);
    if (!snake.head)
        return;
    if (SnakePlayer && SnakePlayer->head)
        snake.head->SetTarget(&SnakePlayer->head->Object());
    snake.Snake_Resurrection(place, {});
    snake.head->SetEnabled(true);
    // The upper bound is raised by one so that 11 can come up as well: a snake gets 4 to 11
    // segments.
    const int segments = Random::Range(kAiLeastSegments, kAiMostSegments + 1);
    for (int i = 0; i < segments; ++i)
        snake.AddBody();
}

void GameManager::BeginMove() {
    IsControlIng = true;
    if (SnakePlayer)
        SnakePlayer->IsControlIng = true;
}

void GameManager::EndMove() {
    IsControlIng = false;
    if (SnakePlayer)
        SnakePlayer->IsControlIng = false;
}

void GameManager::UpdateDirection(const Vec3& direction) {
    // The direction is kept after EndMove, so a new press steers the last way until a drag changes
    // it.
    Direction = direction;
}

void GameManager::Snake_AddBody() {
    if (SnakePlayer)
        SnakePlayer->AddBody();
}

void GameManager::Snake_Death() {
    // A snake that is already dead is left alone, so repeating the command does not start its
    // death again.
    if (SnakePlayer && !SnakePlayer->IsDeath)
        SnakePlayer->Snake_Death();
}

void GameManager::Camera_IsStop(bool stop) {
    if (Camera)
        Camera->IsStop = stop;
}

void GameManager::Player_OpenExpression(bool open) {
    IsExpressionButton = open;
    ExpressionShown = open;
    ExpressionButtonTimeN = Time::Now() + kExpressionSeconds;
    if (ExpressionButton)
        ExpressionButton->SetActive(open);
}

void GameManager::Player_OpenExpressionToScene() {
    // The button is hidden first, even when the checks below find no expression to show.
    Player_OpenExpression(false);
    if (!ItemManager || ItemManager->Expressions.empty() || !SnakePlayer || !SnakePlayer->head)
        return;
    SceneObject& expression =
        EffectPool::Take(ItemManager->Expressions.front(), SnakePlayer->head->Object().Position());
    if (auto* follow = expression.Get<ExpressionFollow>())
        follow->target = &SnakePlayer->head->Object();
}

void GameManager::Spawn(const Template& item, std::vector<Handle<SceneObject>>& list) {
    if (!item)
        return;
    for (int i = 0; i < kItemsPerSpawn; ++i) {
        const Vec3 place(Random::Range(kItemMinX, kItemMaxX), 0, Random::Range(kItemMinZ, kItemMaxZ));
        list.push_back(&EffectPool::Take(item, place, Object().Rotation()));
    }
}

void GameManager::FX_LockLine(SceneObject* target) {
    if (!LockLine || !target || !SnakePlayer || !SnakePlayer->head)
        return;
    SceneObject& line = EffectPool::Take(LockLine, Object().Position());
    if (auto* follow = line.Get<LineRendererFollow>()) {
        follow->StartTarget = &SnakePlayer->head->Object();
        follow->FollowTarget = target;
        // Called by hand once both targets are set, so that it runs with them in place.
        follow->OnEnabled();
    }
}

void GameManager::FX_PlayerDeath() {
    if (Camera)
        Camera->FX_PlayerDeath();
}

void GameManager::FX_OtherDeath() {
    if (Camera)
        Camera->FX_OtherDeath();
}

void GameManager::FX_StormCircle() {
    if (StormCircle)
        StormCircle->SetActive(true);
    // The start values are set before the tweens, which run from the current value. Both are
    // linear over 8 seconds: after 4 seconds the distance is 20 and the size 1.95.
    StormCircleV = kStormStart;
    StormCircleSize = kStormSizeStart;
    Tweens::To(this, StormCircleV, kStormEnd, kStormSeconds).SetEase(EaseType::Linear);
    Tweens::To(this, StormCircleSize, kStormSizeEnd, kStormSeconds).SetEase(EaseType::Linear);
    // Lets OnFrame copy the tweened values into the scene; the tweens themselves change only the
    // two fields.
    IsStormCircle = true;
}

void GameManager::ApplyStorm() {
    for (const std::shared_ptr<Material>& material : StormCircleMaterial)
        if (material)
            material->SetFloat(kStormDistance, StormCircleV);
    if (StormCircle)
        for (SceneObject* piece : StormCircle->Children())
            piece->SetLocalScale({StormCircleSize, StormCircleSize, 0});
}

void GameManager::OnFrame() {
    if (IsControlIng && SnakePlayer && Camera) {
        // The stick's y becomes z on the ground, two units long: a direction of (0, 1) gives (0,
        // 0, 2). TransformPoint then sets that point relative to the camera, while the second
        // argument stays untransformed.
        const Vec3 way = Vec3(Direction.x, 0, Direction.y) * kStickLead;
        SnakePlayer->SetMovingPoint(Camera->Object().TransformPoint(way), way);
    }
    if (IsExpressionButton && Time::Now() >= ExpressionButtonTimeN)
        Player_OpenExpression(false);
    if (IsStormCircle) {
        // The flag is cleared before ApplyStorm and not instead of it, so the end values are still
        // applied once.
        if (StormCircleV <= kStormEnd)
            IsStormCircle = false;
        ApplyStorm();
    }
}

} // namespace JVyper

void PrototypeStick::OnPointerDown(const PointerEvent& event) {
    pressedAt_ = event.Position;
    if (GameManager)
        GameManager->BeginMove();
}

void PrototypeStick::OnDrag(const PointerEvent& event) {
    const Vec2 way = event.Position - pressedAt_;
    // The way runs from the point of the press. Drags of one unit or less are ignored, which also
    // keeps normalize from a zero length; beyond that, 5 units steer the same as 50.
    if (GameManager && glm::length(way) > 1)
        GameManager->UpdateDirection(Vec3(glm::normalize(way), 0));
}

void PrototypeStick::OnPointerUp(const PointerEvent&) {
    if (GameManager)
        GameManager->EndMove();
}

} // namespace Vyperon
