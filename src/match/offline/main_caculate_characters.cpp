// The life of the offline simulation's characters, and what scripts and the player can do to them.
#include "match/offline/main_caculate.h"

#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "foundation/tables/tables.h"
#include "match/offline/spheres.h"
#include "match/snake/effects.h"
#include "match/world/world_manager.h"
#include "network/packets/codes.h"
#include "render/own_tweens.h"

namespace Vyperon {
namespace {

using namespace VyperPacket;
using Hub = DudavIzaveWorldManager;

constexpr int kTicksPerCharacterStep = 5;
// Compared by equality with a counter that grows by kTicksPerCharacterStep, so it has to stay a
// multiple of 5; 150 is reached on the 30th addition.
constexpr int kRevivalTicks = 150;
constexpr float kWayPerCharacterStep = 0.15f;
// Boosting drains energy only from 4.1 up, 0.05 at a time, so it ends near 4.05 and cannot by
// itself push a character down to the starving mark of 3.9.
constexpr float kBirthEnergy = 8, kStarvedEnergy = 3.9f, kLeastSpendableEnergy = 4.1f, kMostEnergy = 80;
constexpr int kBirthDiamonds = 5;
constexpr float kSpacing = 0.25f;
constexpr float kJumpSeconds = 1.2f;
constexpr float kInvincibleSeconds = 3;

// Heads stay level, whatever the height of what they look at.
void Face(SceneObject& head, const Vec3& point) {
    head.LookAt({point.x, head.Position().y, point.z});
}

void GiveBody(SceneObject& sphere, const char* suffix) {
    sphere.SetName(sphere.Name() + suffix);
    sphere.Add<Rigidbody>().useGravity = false;
}

// A skin of the skin table other than the player's, so that a computer snake looks like no one else.
std::uint8_t OtherSkin(std::uint8_t playerSkin) {
    std::vector<std::uint8_t> skins;
    for (const SnakeRow& row : UserServer::Table.Snake.GetAllRows()) {
        const std::optional<int> id = row.ID.starts_with('S') ? ParseNumber<int>(row.ID.substr(1)) : std::nullopt;
        // The number must fit the byte that holds a skin and lead back to exactly this row's ID,
        // so rows whose name the id cannot reproduce are left out.
        if (id && *id > 0 && *id <= 255 && *id != playerSkin && Hub::GetModelNameFromHeroID(*id) == row.ID)
            skins.push_back(static_cast<std::uint8_t>(*id));
    }
    return skins.empty() ? playerSkin : Random::Pick(skins);
}

} // namespace

// Throws for a negative slot, one past the end, and one that characterDel has emptied, so callers
// get a reference without a null check.
MainCaculate::character& MainCaculate::Character(int slot) const {
    if (slot < 0 || slot >= std::ssize(myCharacterList) || !myCharacterList[slot])
        throw std::out_of_range(fmt::format("no character in slot {}", slot));
    return *myCharacterList[slot];
}

void MainCaculate::CreateSnake(const Vec3& position, int slot, const Vec3& rotation) {
    // A slot is also the index in the list. Removed characters leave an empty entry behind, so the
    // next slot still equals the list's size.
    if (slot != std::ssize(myCharacterList))
        throw std::invalid_argument(fmt::format("slot {} is not the next one", slot));
    character& snake = *myCharacterList.emplace_back(std::make_unique<character>(position));
    snake.PlayerSlot = static_cast<std::uint8_t>(slot);
    snake.SkinID = slot == kPlayerSlot ? rebootKey : OtherSkin(rebootKey);
    snake.HeadPos = Hub::ExMath2Engine(snake.bornPos = position);
    snake.BodyInterval = kSpacing;
    snake.BodySizeRatio = 1;
    snake.DiamondValue = kBirthDiamonds;
    // Needs PlayerSlot and bornPos set already, since AddSphere copies both to each sphere.
    // LayPath comes after it because it takes its length from the finished body.
    for (snake.Length = 0; snake.Length < static_cast<int>(kBirthEnergy); ++snake.Length)
        AddSphere(snake);
    LayPath(snake, position);

    snake.energyCollect = &MakeSphere(MatchLayer::kCollector, "");
    GiveBody(*snake.energyCollect, "_collect");
    snake.energyCollect->Add<GSCollector>().slot = snake.PlayerSlot;
    snake.energyCollect->SetPosition(position);
    snake.energyCollect->SetActive(true);

    SceneObject& head = snake.Head();
    GiveBody(head, "_head");
    head.SetLayer(MatchLayer::kHead);
    head.Add<GSHead>();
    // A zero rotation means "look at the centre", so these angles cannot be asked for literally.
    rotation == Vec3(0) ? Face(head, Vec3(0)) : head.SetEulerAngles(rotation);
    if (slot == kPlayerSlot)
        playerAngle = head.EulerAngles().y;
    snake.tweenPosY = &head.Add<TweenPositionY>();
    snake.tweenPosY->SetEnabled(false);
    // The curve leaves 0, peaks at 1 halfway and returns to 0, so the height is back where it
    // began when the jump ends. The tween stays off until UseSkill_Jump replays it.
    snake.tweenPosY->to = 1.5f;
    snake.tweenPosY->animationCurve = {{{0, 0, 0, 4}, {0.5f, 1}, {1, 0, -4, 0}}};
}

// A pooled sphere may still carry the GSid of an earlier owner, hence GetOrAdd and the overwritten
// slot. Its collider follows the snake's current state, so a snake that grows while intangible
// gets no solid parts. It waits at the birth point until FitBody places it.
void MainCaculate::AddSphere(character& snake) {
    SceneObject& sphere = TakeSphere(characterBodyPool, MatchLayer::kBody, SphereTag::kBody);
    sphere.GetOrAdd<GSid>().slot = snake.PlayerSlot;
    sphere.Get<Collider>()->SetEnabled(snake.isTangible);
    sphere.SetPosition(snake.bornPos);
    sphere.SetLocalScale(Vec3(DudavIzave::scaleSize));
    snake.bodys.emplace_back(&sphere);
}

void MainCaculate::LayPath(character& snake, const Vec3& position) {
    snake.path.Reset(position, Vec3(0), Snake::kCreepSpeed, 1, static_cast<int>(snake.bodys.size()));
}

// The flag is kept as well as applied, because AddSphere reads it for spheres that join later.
void MainCaculate::SetTangible(character& snake, bool isTangible) {
    snake.isTangible = isTangible;
    for (const SceneObject* sphere : snake.bodys)
        sphere->Get<Collider>()->SetEnabled(isTangible);
    snake.energyCollect->Get<Collider>()->SetEnabled(isTangible);
}

// One step of one character: move, pass the life stages, settle energy, then fit the body to the
// results. The body comes last so that it follows the head's new place and the new energy.
void MainCaculate::Advance(character& snake) {
    SceneObject& head = snake.Head();
    if (snake.selfLifeTicker >= kMovesFromTick && !snake.IsDead())
        head.SetPosition(head.Position() + head.Forward() * (kWayPerCharacterStep * snake.acc));
    // Happens once per life: the ticker is raised while it is at most kTangibleFromTick, so it
    // goes one step past this value and rests there.
    if (snake.selfLifeTicker == kTangibleFromTick) {
        snake.Set(EGamerState::Invisible, false);
        SetTangible(snake, true);
    }
    // The addition sits behind the other conditions, so the revival count moves only while the
    // life ticker stands at 0, where death holds it. The player is left out and has to be reborn
    // by a call from elsewhere.
    if (snake.PlayerSlot != kPlayerSlot && snake.selfLifeTicker == 0 &&
        (snake.selfBehavorTicker += kTicksPerCharacterStep) == kRevivalTicks)
        TestRebirth(snake.PlayerSlot);
    if (!snake.isPauseSelfTicker && snake.selfLifeTicker <= kTangibleFromTick)
        snake.selfLifeTicker += kTicksPerCharacterStep;

    if (snake.Has(EGamerState::SpeedUp) && snake.eneryVol >= kLeastSpendableEnergy)
        snake.eneryVol -= 0.05f;
    // Stays true on later steps of a starved character; UseSkill_Die returns at once for the dead,
    // so nothing is dropped twice.
    if (snake.eneryVol <= kStarvedEnergy)
        UseSkill_Die(snake.PlayerSlot);
    snake.eneryVol = std::min(snake.eneryVol, kMostEnergy);
    FitBody(snake);
}

// One sphere for each whole unit of energy, laid out behind the head.
void MainCaculate::FitBody(character& snake) {
    // The fraction is cut off: 8.95 still gives 8 spheres. Each change to bodys is matched by one
    // to the path, so that index k means the same sphere in both.
    const int length = static_cast<int>(snake.eneryVol);
    for (; snake.Length < length; ++snake.Length) {
        AddSphere(snake);
        snake.path.AddBody(1);
    }
    for (; snake.Length > length; --snake.Length) {
        characterBodyPool.emplace_back(snake.bodys.back())->SetActive(false);
        snake.bodys.pop_back();
        snake.path.RemoveBody(1);
    }

    const Vec3 head = snake.Head().Position();
    snake.HeadPos = Hub::ExMath2Engine(head);
    // Energy thickens the snake and widens its gaps: 8 gives a ratio of 1.08 and an interval of
    // 0.27, and the cap of 80 gives 1.8 and 0.45.
    snake.BodySizeRatio = snake.eneryVol * 0.01f + 1;
    snake.BodyInterval = snake.BodySizeRatio * kSpacing;
    snake.energyCollect->SetPosition(head);
    snake.path.SetHead(head);
    snake.path.SetPadding(snake.BodyInterval);
    snake.path.Update(Time::kPhysicsStepSeconds);
    for (int k = 0; k < length; ++k) {
        snake.bodys[k]->SetLocalScale(Vec3(DudavIzave::scaleSize * snake.BodySizeRatio));
        // Sphere 0 is skipped because the path is led by the head, not the other way round.
        if (k > 0)
            snake.bodys[k]->SetPosition(snake.path.GetBodyPos()[k]);
    }
}

// The early return keeps a second hit in the same step from paying the killer again. Pausing the
// ticker at 0 stops movement and lets Advance count towards revival.
void MainCaculate::UseSkill_Die(int slot, std::uint8_t killer) {
    character& snake = Character(slot);
    if (snake.IsDead())
        return;
    snake.State = EGamerState::Die;
    snake.KillerID = killer;
    snake.selfLifeTicker = 0;
    snake.isPauseSelfTicker = true;
    snake.acc = 1;
    SetTangible(snake, false);
    if (killer != kNoKiller) {
        // Integer halves: of 5 diamonds the killer gets 2 and 3 stay on the snake. They must still
        // be there when DropRemains runs, so the count is cleared after it.
        const int booty = snake.DiamondValue / 2;
        Character(killer).DiamondValue += booty;
        snake.DiamondValue -= booty;
    }
    DropRemains(snake);
    snake.DiamondValue = 0;
}

void MainCaculate::TestRebirth(int slot) {
    character& snake = Character(slot);
    // A shrunken world pulls the birth point inwards: at half the static boundary, a snake born 20
    // from the centre returns at 10. The cap of 1 keeps it from moving outwards.
    snake.Head().SetPosition(snake.bornPos * std::min(worldBoundary / worldStaticBoundary, 1.0f));
    LayPath(snake, snake.Head().Position());
    FaceAndFreeSteering(snake, Vec3(0));
    snake.State = EGamerState::Invisible;
    snake.eneryVol = kBirthEnergy;
    snake.DiamondValue = kBirthDiamonds;
    snake.selfLifeTicker = snake.selfBehavorTicker = 0;
    snake.isPauseSelfTicker = false;
    snake.IsTestRebirth = true;
    if (slot == kPlayerSlot)
        snake.SkinID = rebootKey;
    // A paused game reports the character before its next step.
    FitBody(snake);
}

// The head and the collector carry components of their own and are destroyed; plain body spheres
// go back to the pool. The slot is emptied, not erased, so the other characters keep their
// indices.
void MainCaculate::characterDel(int slot) {
    character& snake = Character(slot);
    snake.Head().DestroyNow();
    snake.energyCollect->DestroyNow();
    for (const Handle<SceneObject>& sphere : std::span(snake.bodys).subspan(1))
        characterBodyPool.emplace_back(sphere)->SetActive(false);
    myCharacterList[slot].reset();
    Send({{EServerGameCode::RMGamer, Bytes{static_cast<std::uint8_t>(slot)}}});
}

// The event is raised even when the angle is locked, so listeners hear of the attempt though the
// heading stays.
void MainCaculate::InputAngle(float heading) {
    if (!isLockAngle)
        playerAngle = heading;
    Event_playInputAngle.Raise();
}

// Locking and unlocking both take the heading from the head, so steering resumes from where the
// snake looks.
void MainCaculate::LockAngle(bool isLocked) {
    playerAngle = Character(kPlayerSlot).Head().EulerAngles().y;
    isLockAngle = isLocked;
}

// The head turns first because LockAngle reads its angle.
void MainCaculate::FaceAndFreeSteering(character& snake, const Vec3& point) {
    Face(snake.Head(), point);
    if (snake.PlayerSlot == kPlayerSlot)
        LockAngle(false);
}

// Aims at the fourth sphere, not the head. If the target is dead or has fewer than four spheres,
// the chaser keeps its heading.
void MainCaculate::HeadTo(int fromSlot, int toSlot) {
    if (const character& target = Character(toSlot); target.bodys.size() > 3 && !target.IsDead())
        Face(Character(fromSlot).Head(), target.bodys[3]->Position());
}

void MainCaculate::HeadTo(int fromSlot, const Vec3& point) {
    FaceAndFreeSteering(Character(fromSlot), point);
}

void MainCaculate::MoveTo(int slot, const Vec3& point) {
    character& snake = Character(slot);
    snake.Head().SetPosition(point);
    FaceAndFreeSteering(snake, Vec3(0));
    // Restarts the path at the new point, so the body does not trail in from the old one.
    LayPath(snake, point);
}

// Moves 0.1 per call, so it has to be called repeatedly and then hovers around the target: for 10,
// 9.95 becomes 10.05 and then falls back. Targets below 4.1 are ignored.
void MainCaculate::SetEnergyVol(int slot, float target) {
    if (float& energy = Character(slot).eneryVol; target >= kLeastSpendableEnergy)
        energy += energy < target ? 0.1f : -0.1f;
}

void MainCaculate::SetEnergyVolImmdeiate(int slot, float energy) {
    if (energy >= kLeastSpendableEnergy)
        Character(slot).eneryVol = energy;
}

void MainCaculate::UseSkill(Skill::Category category) {
    if (!HasPlayer() || Character(kPlayerSlot).IsDead())
        return;
    if (category == Skill::Category::SpeedUp)
        UseSkill_SpeedUp();
    else if (category == Skill::Category::SpeedDown)
        UseSkill_SpeedDown();
    else if (category == Skill::Category::Jump)
        UseSkill_Jump();
}

void MainCaculate::UseSkill_SpeedUp() {
    Character(kPlayerSlot).Set(EGamerState::SpeedUp, true);
    SetCharacterAcc(kPlayerSlot, 2.5f);
    Event_playUseSkill_SpeedUp.Raise();
}

void MainCaculate::UseSkill_SpeedDown() {
    Character(kPlayerSlot).Set(EGamerState::SpeedUp, false);
    SetCharacterAcc(kPlayerSlot, 1);
}

void MainCaculate::UseSkill_Jump() {
    character& player = Character(kPlayerSlot);
    // A jump in the air is ignored, so the flag is cleared once, by the landing that the first
    // jump scheduled.
    if (player.Has(EGamerState::Jump))
        return;
    player.Set(EGamerState::Jump, true);
    Replay(*player.tweenPosY, kJumpSeconds);
    CallLater("Land", kJumpSeconds, [this] { Character(kPlayerSlot).Set(EGamerState::Jump, false); });
}

// Sets the state flag alone; the colliders keep whatever SetTangible last gave them.
void MainCaculate::UseSkill_God() {
    Character(kPlayerSlot).Set(EGamerState::Invisible, true);
    CallLater("EndGod", kInvincibleSeconds, [this] { Character(kPlayerSlot).Set(EGamerState::Invisible, false); });
}

void MainCaculate::UseSkill_God2() {
    IsGod2 = Character(kPlayerSlot).IsTestRebirth = true;
    UseSkill_God();
}

} // namespace Vyperon
