/*
 * Runs one timed strike per life. Once the spawner has handed over its data, OnFrame picks the
 * targets and makes enough marks; on later frames it follows the owner and the targets, and when
 * the delay is over it reports the hits and spawns SkillObj on each target that still has a head.
 * AimsObj and Effects_Bs run in parallel, mark i belonging to target i. OnEnabled rewinds the
 * state so that a reused object picks afresh.
 */
#include "combat/skills/skill_assign.h"

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "match/snake/dudav_izave.h"
#include "match/world/game_play_statistics.h"
#include "match/world/snake_manager.h"

namespace Vyperon {

// Fills the handle in place when it is empty, so later code can use the effect without a null
// test. Either way the effect starts hidden.
Handle<SceneObject>& skill_Assign::Supplied(Handle<SceneObject>& effect, const char* name) {
    if (!effect)
        effect = &SceneObject::Create(name, &Object());
    effect->SetActive(false);
    return effect;
}

void skill_Assign::OnCreated() {
    Supplied(Effects_A, "Effects_A");
    Supplied(Effects_B, "Effects_B");
}

void skill_Assign::OnEnabled() {
    SkillBase::OnEnabled();
    Effects_A->SetActive(false);
    // The marks outlive a life, and the next one may have fewer targets; all are hidden so that no
    // surplus mark shows.
    for (const Handle<SceneObject>& mark : Effects_Bs)
        mark->SetActive(false);
    IsInitialization_Data = IsEnd = false;
    Time_N = 0;
}

void skill_Assign::OnFrame() {
    // The owner arrives through DataContinue, which sets this flag; a pick made earlier would have
    // no owner to judge camps by.
    if (!IsInitialization_SkillBase)
        return;
    Time_N += Time::Delta();
    if (!IsInitialization_Data) {
        IsInitialization_Data = true;
        // Time_N already holds this frame's step: after a first step of 0.02 s and with a
        // DelayTime of 1, the strike comes on the first frame past 1.02.
        StartTime = Time_N + DelayTime;
        AimsObj = GetAimsObj();
        while (Effects_Bs.size() < AimsObj.size())
            Effects_Bs.emplace_back(&Instantiate(*Effects_B, &Object()));
        return;
    }

    if (const SceneObject* owner = Owner()) {
        Object().SetPosition(owner->Position());
        Object().SetRotation(owner->Rotation());
    }
    // A mark whose snake has gone stays where it was.
    for (std::size_t i = 0; i < AimsObj.size(); ++i)
        if (const SceneObject* head = Get_Player_Transform(AimsObj[i])) {
            Effects_Bs[i]->SetPosition(head->Position());
            Effects_Bs[i]->SetRotation(head->Rotation());
        }
    // Tested only after the following above, so the marks keep moving with their snakes once the
    // strike is done.
    if (IsEnd)
        return;
    Effects_A->SetActive(true);
    if (Time_N <= StartTime)
        return;
    IsEnd = true;
    Up_Data(AimsObj);
    for (std::size_t i = 0; i < AimsObj.size(); ++i) {
        Effects_Bs[i]->SetActive(true);
        if (const SceneObject* head = Get_Player_Transform(AimsObj[i]); head && SkillObj)
            Sp_Obj(SkillObj, *head);
    }
}

std::vector<int> skill_Assign::GetAimsObj() const {
    switch (Mod) {
    case _Mod::Ranking:
        return GetAimsObj_Ranking();
    case _Mod::Random:
        return GetAimsObj_Random();
    // The caster is taken as it is, without TargetCheck.
    case _Mod::Self:
        if (const DudavIzave* owner = OwnerSnake())
            return {owner->playerID};
        return {};
    default:
        return {};
    }
}

std::vector<int> skill_Assign::GetAimsObj_Ranking() const {
    std::vector<int> picked;
    if (!GamePlayStatistics::_)
        return picked;
    int picks = Amount;
    for (const GamePlayStatistics::leaderBoard& entry : GamePlayStatistics::_->currentLeaderBoardList) {
        if (picks <= 0)
            break;
        const SceneObject* head = Get_Player_Transform(entry.id);
        if (head && TargetCheck(*head)) {
            picked.push_back(entry.id);
            --picks;
        } else if (!IsNext) {
            // With Amount 3 and the second snake barred, this gives the first and third; with
            // IsNext the search goes on and adds the fourth.
            --picks;
        }
    }
    return picked;
}

std::vector<int> skill_Assign::GetAimsObj_Random() const {
    std::vector<int> candidates;
    for (const Handle<DudavIzave>& snake : DudavIzaveSnakeManager::currentRoomPlayer)
        if (snake && snake->Head() && TargetCheck(*snake->Head()))
            candidates.push_back(snake->playerID);
    std::vector<int> picked;
    // Drawing without replacement: each pick leaves the candidates, so no snake comes twice, and
    // too few candidates simply give a shorter list.
    while (std::ssize(picked) < Amount && !candidates.empty()) {
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        picked.push_back(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return picked;
}

} // namespace Vyperon
