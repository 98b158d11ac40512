// What the snake view shows when a state bit changes: death, rebirth, jump, speed-up and the untouchable states.
#include "match/snake/dudav_izave.h"

#include "combat/channel/send_message.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "match/snake/effects.h"
#include "match/snake/segment_components.h"
#include "match/world/arena_map.h"
#include "match/world/game_play_statistics.h"
#include "render/own_tweens.h"

namespace Vyperon {
namespace {

constexpr float kDropHeight = 5;
constexpr float kJumpSeconds = 1.5f;
constexpr int kMostFlyingDiamonds = 50;
constexpr int kTrapThatFollowsItsOwner = 2;

// The end values must be in place before Replay, which puts the tween back to its beginning.
template <class Tween, class Value>
void ReplayBetween(Tween& tween, const Value& from, const Value& to, float seconds) {
    tween.from = from;
    tween.to = to;
    Replay(tween, seconds);
}

} // namespace

// Has to run before Remote_HeadDie for the statistics to name this killer, because that method
// copies playerEnemyID.
void DudavIzave::SetEnemyAndSendDiamond(DudavIzave& killer) {
    playerEnemy = &killer;
    playerEnemyID = killer.playerID;
    sendDiamondToWinner(killer);
}

void DudavIzave::sendDiamondToWinner(DudavIzave& killer) {
    if (gMap && Head()) {
        // Half of the diamonds fly, within 0 to 50, and all start at the head: 7 gives 3, and 240
        // gives 50.
        const std::vector positions(std::clamp(playerDiamond / 2, 0, kMostFlyingDiamonds), Head()->Position());
        gMap->CreateDiamondWithPosition(positions, killer);
    }
    killer.RaiseIfOwn(Event_playerGetStake);
}

// First stage of a death: the body is handed to physics while the head fades. The second stage,
// characterDestroy, follows when the fade ends, about 0.6 seconds later (0.2 of delay and 0.4 of
// fading). With no body there is nothing to do.
void DudavIzave::Remote_HeadDie() {
    if (bodyList.empty())
        return;
    Log::Debug("====Head Die: {}", playerID);
    playerComboBeatTimes = 0;
    // Halts a jump that is still under way, so that its landing is not shown on a dead snake.
    twrSnakeSpecialRotation->SetEnabled(false);
    putEffectOnSnakeHead(cacheHitEffect, true);
    // The head is left out because the colour tween below takes care of it.
    for (const SnakeObject& segment : std::span(bodyList).subspan(1)) {
        SceneObject& object = *segment.snake;
        LetLoose(object, 8.8f, 3.5f).AddForce(object.Forward() * Random::Range(0.01f, 0.1f));
        auto& shape = object.GetOrAdd<SphereCollider>();
        // A trigger only reports overlaps; the loose segments need solid contacts.
        shape.isTrigger = false;
        shape.SetEnabled(true);
        if (auto* animation = object.Get<Animation>())
            animation->SetEnabled(false);
    }
    FadeToRed(*bodyList.front().colorTween, 0.4f, 0.2f); // its end calls characterDestroy

    Event_playerDie_this.Raise();
    (IsOwn() ? Event_playerDie : Event_remoteDie).Raise();
    ReturnBornEffect();
    if (IsOwn())
        GamePlayStatistics::currentEnemyID = playerEnemyID;
}

void DudavIzave::characterDestroy() {
    if (bodyList.empty())
        return;
    visibleShoadow->HideShadow();
    for (const SnakeObject& segment : bodyList)
        PutAway(*segment.snake);
    // Splits the body by position: first the head, then the neck, last the tail, and the rest to
    // BodyPool. Of five segments, 2 and 3 go there. At least three segments are needed; with
    // exactly three the middle range is empty.
    headPool = bodyList[0];
    NeckPool = bodyList[1];
    BodyPool.insert(BodyPool.end(), bodyList.begin() + 2, bodyList.end() - 1);
    TailPool = bodyList.back();
    // The empty list makes a second call return early, and tells Remote_RebootSnake to build a new
    // body.
    bodyList.clear();
    playerSnakeStatus |= destroy;
    (IsOwn() ? Event_playerDestroy : Event_remoteDestroy).Raise();
}

void DudavIzave::Remote_RebootSnake(const Vec3& position, const std::string& modelName) {
    bornPos = position;
    // The snake is born facing the world's origin: at (10, 0, 0) it looks along -x.
    bornAng = Math::EulerAngles(Math::LookRotation(-position));
    // The model name changes only while there is no body. If getAssets fails, the method ends
    // before any event is raised.
    if (bodyList.empty()) {
        playerModelName = modelName;
        if (!getAssets())
            return;
    }
    Event_playerReboo_this.Raise();
    RaiseIfOwn(Event_playerReboot);
    if (bodyList.empty())
        createSnake();
}

void DudavIzave::ReSetBornEffect() {
    const Vec3 place = remotePos;
    isClientShow = true;
    // The three tweens together move from one corner to the opposite one while dropping: with
    // place (10, 0, 4) and a radius of 2, x runs from 8 to 12, y from 5 to 0 and z from 2 to 6.
    ReplayBetween(*twPosX, place.x - radius, place.x + radius, dur);
    ReplayBetween(*twPosY, place.y + kDropHeight, place.y, dur);
    ReplayBetween(*twPosZ, place.z - radius, place.z + radius, dur);
    // The old effect goes back first, since the next line overwrites the only pointer to it kept
    // here.
    ReturnBornEffect();
    cacheBornEffect = ArenaMap::InstBornEffectFromPool(place, Math::Euler(remoteAng), bornStyle);
}

void DudavIzave::ReturnBornEffect() {
    // The pointer is cleared as it is read, so a repeated call does nothing. The effect goes back
    // under the current bornStyle, which therefore must not change while an effect is out.
    if (SceneObject* effect = std::exchange(cacheBornEffect, nullptr))
        ArenaMap::DestBornEffectToPool(*effect, bornStyle);
}

void DudavIzave::OnJump() {
    RaiseIfOwn(Event_playerJump);
    putEffectOnSnakeHead(cacheJumpEffect, true);
    Replay(*twrSnakeSpecialRotation, kJumpSeconds); // its end shows the landing
}

void DudavIzave::OnSpeedUp() {
    RaiseIfOwn(Event_playerSpeedUp);
    if (visibleShoadow)
        visibleShoadow->SetToShadow(true);
    putEffectOnSnakeHead(cacheSpeedUpEffect, true);
}

void DudavIzave::OffSpeedUp() {
    if (visibleShoadow)
        visibleShoadow->SetToShadow(false);
}

// A dying head keeps the material that it fades with.
void DudavIzave::ShowState(const std::shared_ptr<Material>& material) {
    if (IsDie() || bodyList.empty())
        return;
    // Materials are compared by pointer, so headShape_ is on for opaqueMaterial itself and off for
    // any other material, even an equal copy.
    headShape_->SetEnabled(material == opaqueMaterial);
    SetNowMaterial(material);
}

void DudavIzave::OffInvincibleAndGod() {
    ShowState(opaqueMaterial);
}

void DudavIzave::OnTransparent() {
    SetSeeThroughColor(kWhite.WithAlpha(IsEnemy() ? 0.3f : 0.5f));
}

void DudavIzave::SetSeeThroughColor(const Color& color) {
    // This one test stands for all three materials: the other two must exist whenever
    // opaqueMaterial does.
    if (!opaqueMaterial)
        return;
    // GSShadow::UpdateShadow reads this colour back, so the shadow grows fainter together with the
    // body.
    opaqueMaterial->SetColor("_Opacity", color);
    InvincibleMaterial->SetColor("_Color", color);
    GodMaterial->SetColor("_Color", color);
}

void DudavIzave::SnakeEatEneregy() {
    RaiseIfOwn(Event_playerGetEnergy);
    if (animation_snakeHead) {
        animation_snakeHead->Play("Eat_01");
        animation_snakeHead->CrossFadeQueued("Idle_01");
    }
}

void DudavIzave::SendSkill(VyperPacket::Skill::Category category) {
    RUDP_GamePlay_SendMessage::UseSkill(category);
}

void DudavIzave::ShowBounceHit() {
    // Hides the ordinary hit effect so that the two do not show at once.
    if (cacheHitEffect)
        cacheHitEffect->SetActive(false);
    putEffectOnSnakeHead(cacheHitBounceEffect, true);
}

void DudavIzave::internal_SetSnakeStatusToNormal(int status) {
    if (IsDie())
        return;
    // The value normal wipes every bit. Another value is cleared only if all its bits are set: 6
    // taken from 7 leaves 1, but 6 taken from 2 changes nothing. The event is raised in either
    // case.
    if (status == normal)
        playerSnakeStatus = normal;
    else if ((playerSnakeStatus & status) == status)
        playerSnakeStatus &= ~status;
    RaiseIfOwn(Event_playerNormal);
}

void DudavIzave::Remote_PutSkill(const Vec3& position, float duration, float spellTime, float scale, int type) {
    // The trap starts 0.1 seconds after the jet's flight ends, and the jet's particles live just
    // as long.
    const float flightSeconds = spellTime + 0.1f;
    if (SceneObject* jet = cacheRSJetEffect) {
        auto& hop = jet->GetOrAdd<TweenPositionY>();
        // All keys have the value 0, and the slopes between them make three hops, each shorter and
        // lower than the one before, ending at 0.6, 0.85 and 1 of the flight.
        hop.animationCurve = {{{0, 0, 0, 3}, {0.6f, 0, -3, 3}, {0.85f, 0, -3, 3}, {1, 0, -3, 0}}};
        ReplayBetween(hop, 0.0f, 4.0f, spellTime);
        ReplayBetween(jet->GetOrAdd<TweenRotation>(), remoteAng, remoteAng + Vec3(720, 0, 0), spellTime);
        ReplayBetween(jet->GetOrAdd<TweenPositionX>(), remotePos.x, position.x, spellTime);
        ReplayBetween(jet->GetOrAdd<TweenPositionZ>(), remotePos.z, position.z, spellTime);
        for (ParticleSystem* emitter : jet->GetAllInChildren<ParticleSystem>()) {
            emitter->startLifetime = flightSeconds;
            emitter->Play();
        }
    }
    if (SceneObject* trap = cacheRSTrapEffect) {
        // Attached before the position is set, so that the position counts from the head for this
        // type.
        if (type == kTrapThatFollowsItsOwner && Head())
            trap->SetParent(Head());
        trap->SetLocalPosition(position);
        for (ParticleSystem* emitter : trap->GetAllInChildren<ParticleSystem>()) {
            emitter->Object().SetLocalScale(Vec3(scale));
            // The trap's own emitter is skipped, because zeroing it would undo the position set
            // above.
            if (&emitter->Object() != trap)
                emitter->Object().SetLocalPosition(Vec3(0));
            emitter->startDelay = flightSeconds;
            emitter->startSpeed = 0;
            emitter->startLifetime = duration;
            emitter->Play();
        }
    }
}

} // namespace Vyperon
