/*
 * Plays rooms that run their own simulation and checks what a death does there to the death
 * screen, the ranking and the in-game display. Each test enters a room through the fixture,
 * usually kills a snake by calling the simulation directly, lets the engine run so that the
 * windows can react, and then reads windows, snakes and statistics. The simulation, the lobby
 * price and the scenes are reached through globals, so a test must set what a death or revive
 * depends on after entering the room and before the step that uses it.
 */
#include "foundation/tables/tables.h"
#include "match/offline/main_caculate.h"
#include "match/offline/standard_test.h"
#include "match/world/game_play_statistics.h"
#include "match/world/world_manager.h"
#include "tests/driver/ui_driver.h"
#include "tests/match/match_test.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/match/game_play_death_screen.h"
#include "ui/match/hud_support.h"

namespace Vyperon {
namespace {

// The rooms that run their own simulation revive through it.
struct OfflineHud : MatchTest {
    // The join price goes back to zero on each entry, so a revive is free unless the test sets a
    // price afterwards. With steers false, the standardTest script is switched off if the room has
    // one.
    void Enter(Room room, bool steers = false) {
        UIWorld::Lobby_JoinRoomPrice = 0;
        rig.keepsHud = true;
        rig.Enter(room);
        if (auto* script = Scenes::FindOfType<standardTest>())
            script->SetEnabled(steers);
        engine.Run(3);
    }
    static bool IsDeathScreenOpen() { return IsOpen(UITheme_EWindow::GamePlay_DeathScreen); }
    // A game scene that does not exist counts as a closed window, so the check can be polled at
    // any moment.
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

TEST_F(OfflineHud, TheDebugRoomSaysWhatARevivePricedInDiamondsLacks) {
    Enter(Room::DebugOffLine);
    // This has to follow Enter, which resets the price to 0. The refusal message must then name
    // the same 100.
    UIWorld::Lobby_JoinRoomPrice = 100;
    MainCaculate::Inst->UseSkill_Die(MainCaculate::kPlayerSlot);
    engine.Run(0.5);
    ASSERT_TRUE(IsDeathScreenOpen());
    Ui::Settle();
    Ui::Click("currencyRevive");
    const auto common = UIWorld::UITheme_CommonScene();
    ASSERT_TRUE(common->Common_ShowMessage().IsOpen);
    EXPECT_THAT(*common->Common_ShowMessage().Message, testing::HasSubstr("100"));
    // A refused revive changes nothing: the screen stays open and the snake stays dead.
    EXPECT_TRUE(IsDeathScreenOpen());
    EXPECT_TRUE(rig.View(0).IsDie());
}

// Nothing revives a computer snake of the debug room, so a fallen one leaves the arena and the ranking; each wears a
// skin of its own, with a face.
TEST_F(OfflineHud, TheDebugRoomRanksTheSnakesThatAreThereEachInItsOwnSkin) {
    Enter(Room::DebugOffLine, true);
    Ui::Settle();
    EXPECT_FALSE(Ui::IsShown("GamePlay_Self/clock")) << "its clock stands still";
    EXPECT_FALSE(Ui::IsShown("GamePlay_Self/trainingDiamonds"));
    MainCaculate& simulation = *MainCaculate::Inst;
    const int playerSkin = simulation.Character(MainCaculate::kPlayerSlot).SkinID;
    // Every slot is dereferenced without a null check, which holds because nobody has died yet; a
    // snake that leaves turns its slot into null.
    for (const auto& snake : simulation.myCharacterList) {
        const std::string skin = DudavIzaveWorldManager::GetModelNameFromHeroID(snake->SkinID);
        EXPECT_TRUE(UserServer::Table.Snake.HasByID(skin)) << skin;
        EXPECT_NE(FaceOf(skin), "") << skin;
        if (snake->PlayerSlot != MainCaculate::kPlayerSlot) {
            EXPECT_NE(snake->SkinID, playerSkin);
        }
    }

    // Taken before two deaths of which one counts: slot 5 leaves and the player stays, so a board
    // of 10 would end at 9.
    const std::size_t before = GamePlayStatistics::_->currentLeaderBoardList.size();
    simulation.UseSkill_Die(5);
    simulation.UseSkill_Die(MainCaculate::kPlayerSlot);
    // The extra half second carries the run past the moment of leaving, so the slot is already
    // empty when it is read.
    engine.Run(standardTest::kSecondsBeforeLeaving + 0.5);
    // The slot is emptied, not erased, so the other snakes keep their indices.
    EXPECT_EQ(simulation.myCharacterList[5], nullptr);
    EXPECT_NE(simulation.myCharacterList[MainCaculate::kPlayerSlot], nullptr) << "the player may revive";
    EXPECT_EQ(GamePlayStatistics::_->currentLeaderBoardList.size(), before - 1);
    EXPECT_LE(GamePlayStatistics::GetRank(), static_cast<int>(before - 1));
    engine.Run(1); // the chase goes on round the gap
}

// Training holds its clock still, so it shows none, and shows instead the diamonds that its goal counts.
TEST_F(OfflineHud, TrainingShowsItsDiamondsInPlaceOfAClock) {
    Enter(Room::Train);
    Ui::Settle();
    EXPECT_FALSE(Ui::IsShown("GamePlay_Self/clock"));
    EXPECT_EQ(Ui::TextOf("GamePlay_Self/trainingDiamonds/words"),
              std::to_string(MainCaculate::Inst->Character(MainCaculate::kPlayerSlot).DiamondValue));
}

TEST_F(OfflineHud, TrainingKeepsTheDeathScreenShut) {
    Enter(Room::Train);
    MainCaculate::Inst->UseSkill_Die(MainCaculate::kPlayerSlot);
    // Twice the half second after which the debug room's screen is already open, so a screen that
    // is merely late would still be caught.
    engine.Run(1);
    EXPECT_FALSE(IsDeathScreenOpen());
    EXPECT_TRUE(IsOpen(UITheme_EWindow::GamePlay_Self));
}

} // namespace
} // namespace Vyperon
