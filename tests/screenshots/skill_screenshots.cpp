#include "combat/input/skill_buttons.h"
#include "combat/skills/skill_message.h"
#include "match/control/match_camera.h"
#include "tests/combat/combat_test.h"
#include "tests/screenshots/screenshot.h"

namespace Vyperon {
namespace {

// A match of three snakes, for pictures of what happens in one.
class SkillScreenshot : RealWindow, public CombatTest {
protected:
    SkillScreenshot() {
        Prepare();
        EnterAndStart();
    }
    ~SkillScreenshot() override { EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty()); }

    using RealWindow::Take;

    // Lets what is opening play for a moment, and writes build/screenshots/LANGUAGE/name.png.
    void Shoot(const std::string& name, double seconds) {
        Play(seconds);
        Take(name, 0);
    }
};

// Every skill as the own snake casts it, with the buttons of its slots and the aim of the second, then every status on
// the own snake.
TEST_F(SkillScreenshot, Skills) {
    DudavIzave& own = MatchRig::View(0);
    own.SkillDatas[1].CDTimeN = 100;
    Shoot("Match_SkillButtons", 0.5);

    auto& first = *GamePlayUI_SkillButtonManager::Instance->Skills.at(1);
    first.OnPointerDown({});
    Take("Match_SkillAim", 0.1);
    first.OnPointerUp({});
    sent.Take();

    const auto& skills = SkillMessage::Instance->Skills;
    for (std::size_t row = 0; row < skills.size(); ++row) {
        Say(fmt::format("DP_UseSkill:0,{}", row));
        Take(fmt::format("Match_{}", skills[row].OBJ.Name()), 0.5);
        Take(fmt::format("Match_{}_Later", skills[row].OBJ.Name()), 0.8);
        Play(2.5);
    }
    const auto& statuses = SkillMessage::Instance->SkillEffect;
    for (std::size_t row = 1; row < statuses.size(); ++row) {
        Say(fmt::format("DP_CS_StatusEffects:1,{},0", row));
        Shoot(fmt::format("Match_{}", statuses[row].OBJ.Name()), 1);
    }
}

} // namespace
} // namespace Vyperon
