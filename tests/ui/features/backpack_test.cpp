// The bag: its tabs, its empty state, and using food from it.
#include "tests/ui/features/feature_test.h"
#include "ui/features/lobby_backpack.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/lobby/lobby_common_self.h"

namespace Vyperon {
namespace {

// Opens the bag by its lobby button, then checks it from two sides: row ids come from the window's
// own ItemGood, amounts and names from the text on screen.
class BackpackTest : public FeatureTest {
protected:
    static Lobby_Backpack& Bag() { return UIWorld::UITheme_LobbyScene()->Lobby_Backpack(); }
    static void OpenBag() {
        LobbySteps::Tap("Lobby_Self/bag");
        WaitForWindow(UITheme_EWindow::Lobby_Backpack);
    }
    static std::vector<std::string> ShownIds() {
        std::vector<std::string> ids;
        for (const Lobby_Backpack_Good_Context& row : Bag().ItemGood)
            ids.push_back(row.ID);
        return ids;
    }
    // Row items are addressed by the prop's id, so this needs a row for that id on the current
    // tab.
    static std::string AmountOf(const std::string& id) { return Ui::TextOf(id + "/amount"); }
    // Presses Use on the row, and agrees in the box that asks.
    static void Use(const std::string& id) {
        // Returns right after agreeing, without waiting for an outcome, because callers expect
        // different ones: a reward window, a closed bag or a failure.
        LobbySteps::Tap(id + "/use");
        WaitForWindow(UITheme_EWindow::Common_ShowMessage);
        LobbySteps::Tap("Common_ShowMessage/rightChoice");
    }
};

TEST_F(BackpackTest, OpensOnFoodAndShowsEachKindOnItsTab) {
    // Equipment is held as single pieces under keys of their own. Three entries share EQ0002 and
    // one has EQ0001, so the third tab must merge them into two rows, with amounts of 3 and 1.
    EditMine([](Account& account) {
        account.Items.Equipment.clear();
        for (const char* key : {"a", "b", "c"})
            account.Items.Equipment[key] = {.ID = "EQ0002"};
        account.Items.Equipment["d"] = {.ID = "EQ0001"};
    });
    OpenBag();
    // ElementsAre checks the order of the rows as well as their ids.
    EXPECT_THAT(ShownIds(), testing::ElementsAre("E0001", "E0003", "E0019"));
    EXPECT_EQ(AmountOf("E0001"), "2 " + GetText("Lobby_Backpack_007"));
    EXPECT_EQ(Ui::TextOf("E0001/name"), GetText("Prop_Name_E0001"));

    LobbySteps::Tap("Lobby_Backpack/tab2");
    EXPECT_EQ(Bag().Tag, EPropsType::Material);
    EXPECT_FALSE(Bag().IsHaveGood);
    EXPECT_TRUE(Ui::IsShown("=" + GetText("Lobby_Backpack_Empty_3")));

    LobbySteps::Tap("Lobby_Backpack/tab3");
    EXPECT_THAT(ShownIds(), testing::ElementsAre("EQ0002", "EQ0001"));
    EXPECT_EQ(AmountOf("EQ0002"), "3 " + GetText("Lobby_Backpack_007"));
    EXPECT_FALSE(Ui::IsShown("EQ0002/use"));

    LobbySteps::Tap("Lobby_Backpack/tab1");
    Bag().UseItem(0);
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Common_ShowMessage)) << "a prop is not used from the bag";
    // The bag is closed on the prop tab, so finding Food after reopening shows that the last tab
    // is not kept.
    LobbySteps::Tap("Lobby_Backpack/close");
    OpenBag();
    EXPECT_EQ(Bag().Tag, EPropsType::Food);
}

TEST_F(BackpackTest, FoodAsksFirstThenShowsWhatItGave) {
    OpenBag();
    // Read before anything is used, so that the later check measures the gain of 200 and not a
    // fixed balance.
    const long before = HeaderDiamonds();
    LobbySteps::Tap("E0001/use");
    EXPECT_EQ(Ui::TextOf("Common_ShowMessage/message"),
              fmt::format("【{}】\n\n{}", GetText("Prop_Name_E0001"), GetText("Prop_Desc_E0001")));
    // The left choice declines, so the amount must still be 2.
    LobbySteps::Tap("Common_ShowMessage/leftChoice");
    EXPECT_EQ(AmountOf("E0001"), "2 " + GetText("Lobby_Backpack_007"));

    Use("E0001");
    WaitForWindow(UITheme_EWindow::Common_Reward);
    EXPECT_EQ(Ui::TextOf("Common_Reward/amount"), "x200");
    EXPECT_EQ(HeaderDiamonds(), before + 200);
    EXPECT_EQ(AmountOf("E0001"), "1 " + GetText("Lobby_Backpack_007"));
    Common().Common_Reward().Confirm();
    Ui::Settle();
    // The first use took the amount from 2 to 1; this one takes the last, and the row must go
    // rather than stay at 0.
    Use("E0001");
    Common().Common_Reward().Confirm();
    Ui::Settle();
    EXPECT_THAT(ShownIds(), testing::ElementsAre("E0003", "E0019"));

    // A chest's piece is named as the equipment table names it.
    Use("E0003");
    WaitForWindow(UITheme_EWindow::Common_Reward);
    const std::string piece = Common().Common_Reward().ItemReward[0].Name;
    EXPECT_NE(piece, GetText("Common_Reward_001"));
    // The piece may be any the chest gives, so its name is looked up among the equipment the
    // account now holds instead of being fixed here.
    EXPECT_TRUE(std::ranges::any_of(Account::Current().Items.Equipment, [&](const auto& entry) {
        return UserServer::Table.Equip.GetByID(entry.second.ID).Name() == piece;
    }));
    Common().Common_Reward().Confirm();
    Ui::Settle();

    // A pass closes the bag, so that its badge is seen in the header.
    Use("E0019");
    Ui::Settle();
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_Backpack));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Common_Reward));
    EXPECT_EQ(UIWorld::UITheme_LobbyScene()->LobbyCommon_Self().ItemBuff.Count(), 1);
}

TEST_F(BackpackTest, AFailedUseChangesNothingAndLeavesNoClock) {
    OpenBag();
    // Set after the bag is open, so only the use itself meets the broken path.
    BreakPath("/UseProps");
    Use("E0001");
    EXPECT_FALSE(IsBusy());
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Common_Reward));
    EXPECT_EQ(AmountOf("E0001"), "2 " + GetText("Lobby_Backpack_007"));
    servers.Web().Intercept({});
}

TEST_F(BackpackTest, AnEmptyBagShowsItsEmptyStateOnEveryTab) {
    // Held ids that no table knows are left out, and logged.
    EditMine([](Account& account) {
        account.Items = {};
        // The account holds one item here, yet every tab must count 0 rows.
        account.Items.IDNums["E9999"] = 1;
    });
    OpenBag();
    for (int tab = 0; tab < 4; ++tab) {
        // Tabs count from 0 and their texts from 1, so tab2 shows Lobby_Backpack_Empty_3.
        LobbySteps::Tap(fmt::format("Lobby_Backpack/tab{}", tab));
        EXPECT_EQ(Bag().ItemGood.Count(), 0);
        // Each kind says what it holds, or where it comes from.
        EXPECT_TRUE(Ui::IsShown("=" + GetText(fmt::format("Lobby_Backpack_Empty_{}", tab + 1))));
    }
    // Takes the errors logged for E9999, which would otherwise fail the test when the fixture is
    // destroyed.
    TakeErrors();
}

} // namespace
} // namespace Vyperon
