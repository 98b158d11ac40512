/*
 * A snake is set up as its own single segment, and the enemies join it in the room list that
 * DudavIzaveSnakeManager shares. From then on the aim is refreshed each frame, while a cast
 * happens only on command. The cast works on an object taken from EffectPool for the skill
 * template, which is placed, given its owner and marked as initialized in that order.
 */
#include "devtools/skill_test.h"

#include "combat/input/skill_aim.h"
#include "combat/skills/skill_base.h"
#include "combat/skills/skill_punching.h"
#include "engine/scene/effect_pool.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/input.h"
#include "match/snake/segment_components.h"
#include "match/snake/snake_head.h"
#include "match/world/game_play_statistics.h"
#include "match/world/snake_manager.h"

namespace Vyperon {

namespace {

// Makes the snake's own object its only segment, one that knows its snake.
void StandAlone(DudavIzave& snake) {
    // This appends, so bodyList has to be empty beforehand for the segment to be the only one.
    snake.bodyList.push_back({.snake = &snake.Object()});
    snake.Object().GetOrAdd<GSidentification>().SetIdentification(snake);
}

} // namespace

SkillTestButt::SkillTestButt() {
    AddCommand("UseSkillAim", this, &SkillTestButt::UseSkillAim);
    AddCommand("UseSkill", this, &SkillTestButt::UseSkill);
    AddCommand("SetSize", this, &SkillTestButt::SetSize);
}

SkillTestButt::~SkillTestButt() {
    // If a newer instance has taken the place, the end of an older one leaves the pointer alone.
    if (_ == this)
        _ = nullptr;
}

void SkillTestButt::OnStart() {
    DudavIzave& snake = *貪吃蛇;
    snake.Object().SetName("A001_head");
    StandAlone(snake);
    DudavIzaveSnakeManager::gSnake = &snake;
    snake.playerSnakeStatus = DudavIzave::Test;
    for (SceneObject* enemy : 敵人貪吃蛇0->Children())
        if (DudavIzave* view = enemy->Get<DudavIzave>())
            StandAlone(*view);

    DudavIzaveSnakeManager::gSnake = &snake;
    auto& room = DudavIzaveSnakeManager::currentRoomPlayer;
    // The assignment discards whatever the room held and puts the test snake first; with three
    // enemies found, the room ends up with four entries.
    room.assign(1, &snake);
    for (DudavIzave* enemy : 敵人貪吃蛇0->GetAllInChildren<DudavIzave>())
        room.emplace_back(enemy);
    if (GamePlayStatistics* statistics = GamePlayStatistics::_)
        for (const Handle<DudavIzave>& each : room)
            statistics->SetLeaderBoard({.id = each->playerID});
}

void SkillTestButt::OnFrame() {
    if (Input::KeyPressed("A")) {
        TWP->SetEnabled(false);
        TWR->SetEnabled(false);
    }
    if (Input::KeyReleased("A")) {
        TWP->PlayForward();
        TWR->PlayForward();
    }
    UseSkillAim();
}

void SkillTestButt::UseSkillAim() {
    SkillAim* aim = 貪吃蛇->Object().Get<SnakeHead>()->Aim;
    if (!aim)
        return;
    // The data is set before the aim is switched on, and again on each call, so the aim follows
    // the current skill object.
    aim->Data = SkillBase::AimData(技能物件->Get<SkillBase>());
    aim->SetThis(true, true);
}

void SkillTestButt::UseSkill() {
    SceneObject& head = 貪吃蛇->Object();
    SceneObject& copy = EffectPool::Take(技能物件, head.Position(), head.Rotation());
    SkillBase* skill = copy.Get<SkillBase>();
    if (skill) {
        copy.SetPosition(head.Position());
        // The skill itself derives its rotation from the head's angles; an object without a
        // SkillBase keeps the placement that it was taken with.
        copy.SetEulerAngles(skill->GetAlignRotation(head.EulerAngles()));
        skill->SetOwner(&head);
    }
    if (auto* punching = copy.Get<skillPunching>())
        punching->target = &Object();
    if (skill)
        skill->IsInitialization_SkillBase = true;
}

void SkillTestButt::SetSize(float size) {
    貪吃蛇->Object().SetLocalScale(Vec3(size));
}

} // namespace Vyperon
