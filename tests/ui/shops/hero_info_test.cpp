/*
 * Checks the hero window's ability chart, skill list and equipment slots against the game's tables
 * and the player's account. The fixture loads the shipped tables, makes a new account and builds
 * the window under a canvas; a test then changes a table or the account, calls one of the window's
 * update methods and reads the lists it filled. Tables and account are global, so a change must be
 * in place before the update that reads it.
 */
#include "engine/core/json.h"
#include "foundation/tables/tables.h"
#include "ui/framework/helpers/polygon_image.h"
#include "ui/shops/hero_info.h"
#include "userserver/account/account.h"

#include "tests/support/window_test.h"

namespace Vyperon {
namespace {

class HeroInfoTest : public WindowTest {
protected:
    HeroInfoTest() {
        UserServer::Table.LoadShipped();
        // A new account for each test keeps pieces worn in one from showing up in another.
        Account::mAccount = std::make_shared<Account>();
        SceneObject& canvas = SceneObject::Create("Shop");
        canvas.Add<Canvas>();
        info = Instantiate(Template("HeroInfo"), &canvas).Get<HeroInfo>();
        Ui::Settle();
    }

    // Type and rarity are copied from the piece's table row, so the item agrees with the table. An
    // empty hero means that the piece is owned but not worn.
    static void Wear(const std::string& key, const std::string& id, const std::string& hero) {
        const EquipTable::Row row = UserServer::Table.Equip.GetByID(id);
        Account::Current().Items.Equipment[key] = {
            .EquipOnSnake = hero, .ID = id, .Type = row.Type, .Rarity = row.Rarity};
    }

    HeroInfo* info = nullptr;
};

TEST_F(HeroInfoTest, TheChartTakesEachAbilityAsAShareOfTheMaximum) {
    ASSERT_EQ(HeroInfo::Inst, info);
    ASSERT_EQ(UserServer::Table.UIConst.GetByID("AbilityMax").Value, 10);
    // The second hero: length 7, speed 4, agility 3, appetite 4, cooldown 3, drawn with appetite before speed.
    info->UpdateBasicAbility("S006", true);
    // Each rank is divided by the maximum of 10, so length 7 becomes 0.7 and agility 3 becomes
    // 0.3.
    EXPECT_THAT(info->List_Ability, testing::Pointwise(testing::FloatEq(), std::vector{0.7f, 0.4f, 0.4f, 0.3f, 0.3f}));
    // The polygon is compared after a second of running, by when it must have reached the weights
    // in the list.
    engine.Run(1);
    ASSERT_EQ(info->PolygonImageUser_Ability.size(), 1u);
    const PolygonImage& polygon = *info->PolygonImageUser_Ability[0]->Object().Get<PolygonImage>();
    EXPECT_THAT(polygon.edgeWeights.Weights, testing::Pointwise(testing::FloatEq(), info->List_Ability));
}

TEST_F(HeroInfoTest, SkillsLeaveOutTheEmptySlot) {
    std::vector<SnakeRow> rows = UserServer::Table.Snake.GetAllRows();
    const int skill = rows[0].Skill1;
    // The cases are a skill in the first slot, in the second, in neither and in both. They
    // overwrite the first four rows, and the whole table is then loaded again from the changed
    // copy.
    const std::vector<std::pair<int, int>> cases{{skill, SnakeRow::kNoSkill},
                                                 {SnakeRow::kNoSkill, skill},
                                                 {SnakeRow::kNoSkill, SnakeRow::kNoSkill},
                                                 {skill, skill}};
    for (std::size_t i = 0; i < cases.size(); ++i)
        std::tie(rows[i].Skill1, rows[i].Skill2) = cases[i];
    UserServer::Table.Snake.Init(ToJson(rows));
    // The same skill in both slots is listed twice, so duplicates are not merged.
    const std::vector<int> counts{1, 1, 0, 2};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        info->UpdateSkill(rows[i].ID);
        ASSERT_EQ(info->ItemSkill.Count(), counts[i]) << i;
        if (counts[i] > 0) {
            // This holds for the second case too, where the first slot is empty: the skill moves
            // up and leaves no gap.
            EXPECT_EQ(info->ItemSkill[0].ID, skill);
            EXPECT_EQ(info->ItemSkill[0].Icon, UserServer::Table.Skill.GetByID(skill).Icon);
        }
    }
}

TEST_F(HeroInfoTest, OnlyTheWornSlotsAreFilled) {
    // One piece is on T001, one on another hero and one on nobody. The update below is given S003,
    // yet it is T001's piece that must appear.
    Wear("tail", "EQ0005", "T001");
    Wear("elsewhere", "EQ0001", "T002");
    Wear("free", "EQ0002", "");
    info->UpdateInfo("S003");
    ASSERT_EQ(info->ItemEquip.Count(), 3);
    EXPECT_FALSE(info->ItemEquip[0].IsEquip);
    EXPECT_EQ(info->ItemEquip[0].Icon, "");
    // The piece lands in the middle slot with empty ones on both sides, so a slot belongs to a
    // kind of piece and is not filled from the front.
    EXPECT_TRUE(info->ItemEquip[1].IsEquip);
    EXPECT_EQ(info->ItemEquip[1].ID, "EQ0005");
    EXPECT_EQ(info->ItemEquip[1].Icon, "EQ0005");
    EXPECT_EQ(info->ItemEquip[1].RarityIcon, "UA00601");
    EXPECT_FALSE(info->ItemEquip[2].IsEquip);
    EXPECT_EQ(info->ItemEquip[2].RarityIcon, "");

    info->SetIsShowEquip(true);
    Ui::Settle();
    EXPECT_EQ(HeroAbility::EquipmentTotals(Account::Current().Items, "T001")[2], 2) << "the bell's speed";
}

// Every piece moves the chart plainly, and no hero in its best pieces passes the chart's rim.
TEST_F(HeroInfoTest, EveryPieceShowsAndTheBestKeepEveryHeroInsideTheChart) {
    const double most = UserServer::Table.UIConst.GetByID("AbilityMax").Value;
    std::map<EquipTable::EEquipType, HeroAbility::Values> best;
    for (const EquipTable::Row& piece : UserServer::Table.Equip.GetAllRows()) {
        // The order must match that of HeroAbility::Ranks, because the two are added corner by
        // corner below.
        const HeroAbility::Values adds{piece.LengthRank, piece.AppetiteRank, piece.SpeedRank, piece.CooldownRank,
                                       piece.AgilityRank};
        double largest = 0;
        for (int axis = 0; axis < HeroAbility::kAxes; ++axis) {
            // The best is kept per corner, even if different pieces of one type supply it. The sum
            // is therefore at least what any real set with one piece of each type can reach.
            best[piece.Type][axis] = std::max(best[piece.Type][axis], adds[axis]);
            largest = std::max(largest, adds[axis]);
        }
        // With a maximum of 10, every piece must add at least 1 to some corner.
        EXPECT_GE(largest / most, 0.1) << piece.ID;
    }
    for (const SnakeRow& hero : UserServer::Table.Snake.GetAllRows()) {
        const HeroAbility::Values ranks = HeroAbility::Ranks(hero);
        for (int axis = 0; axis < HeroAbility::kAxes; ++axis) {
            double total = ranks[axis];
            for (const auto& [slot, values] : best)
                total += values[axis];
            EXPECT_LE(total, most) << hero.ID << ", corner " << axis;
        }
    }
}

} // namespace
} // namespace Vyperon
