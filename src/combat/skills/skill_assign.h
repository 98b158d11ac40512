// A skill object that looks for its targets in the whole room rather than around itself: the top of the leaderboard,
// snakes at random, or the caster. It marks them, and after a delay reports them as hit and strikes each one.
#pragma once

#include "combat/skills/skill_base.h"

namespace Vyperon {

class skill_Assign final : public SkillBase {
public:
    // Reverse ranking picks nobody.
    enum class _Mod : int { Ranking = 0, ReverseRanking = 1, Random = 2, Self = 3, None = 4 };

    _Mod Mod = _Mod::Ranking;
    // In ranking mode, a snake that may not be a target does not use up a pick.
    bool IsNext = true;
    int Amount = 1;
    float DelayTime = 0;
    // Shown from the pick to the report; the mark that each target wears. Empty objects when the template has none.
    Handle<SceneObject> Effects_A, Effects_B;
    // Strikes each target at the report.
    Template SkillObj;
    VY_FIELDS_WITH_BASE(SkillBase, Mod, IsNext, Amount, DelayTime, Effects_A, Effects_B, SkillObj)

    // Copies of Effects_B below this object, one for each target; the list only grows.
    std::vector<Handle<SceneObject>> Effects_Bs;
    std::vector<int> AimsObj;
    bool IsInitialization_Data = false, IsEnd = false;
    float StartTime = 0, Time_N = 0;

    std::vector<int> GetAimsObj() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    std::vector<int> GetAimsObj_Ranking() const;
    std::vector<int> GetAimsObj_Random() const;
    Handle<SceneObject>& Supplied(Handle<SceneObject>& effect, const char* name);
};

} // namespace Vyperon
