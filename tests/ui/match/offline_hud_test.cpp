#include "match/offline/main_caculate.h"
#include "match/offline/standard_test.h"
#include "tests/driver/ui_driver.h"
#include "tests/match/match_test.h"
#include "ui/match/game_play_death_screen.h"

namespace Vyperon {
namespace {

// The rooms that run their own simulation revive through it.
struct OfflineHud : MatchTest {
    void Enter(Room room) {
        UIWorld::Lobby_JoinRoomPrice = 0;
        rig.keepsHud = true;
        rig.Enter(room);
        if (auto* script = Scenes::FindOfType<standardTest>())
            script->SetEnabled(false);
        engine.Run(3);
    }
    static bool IsDeathScreenOpen() { return IsOpen(UITheme_EWindow::GamePlay_DeathScreen); }
    static bool IsOpen(UITheme_EWindow window) {
        const auto hud = UIWorld::UITheme_GamePlayScene();
        return hud && hud->IsWindowOpen(window);
    }
};

TEST_F(OfflineHud, TheDebugRoomRevivesThroughItsSimulation) {
    Enter(Room::DebugOffLine);
    MainCaculate::Inst->UseSkill_Die(MainCaculate::kPlayerSlot);
    engine.Run(0.5);
    ASSERT_TRUE(IsDeathScreenOpen());
    EXPECT_EQ(UIWorld::UITheme_GamePlayScene()->GamePlay_DeathScreen().RoomType, Room::DebugOffLine);
    Ui::Settle();
    Ui::Click("currencyRevive");
    EXPECT_TRUE(StepUntil([] { return !IsDeathScreenOpen(); }, 5));
    EXPECT_FALSE(rig.View(0).IsDie());
}

TEST_F(OfflineHud, TrainingKeepsTheDeathScreenShut) {
    Enter(Room::Train);
    MainCaculate::Inst->UseSkill_Die(MainCaculate::kPlayerSlot);
    engine.Run(1);
    EXPECT_FALSE(IsDeathScreenOpen());
    EXPECT_TRUE(IsOpen(UITheme_EWindow::GamePlay_Self));
}

} // namespace
} // namespace Vyperon
