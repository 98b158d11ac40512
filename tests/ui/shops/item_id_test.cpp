/*
 * Loads the developer scene with the shop cells and checks how a cell lays out its parts, fills
 * itself from the item table and animates. The cell "Sale" first shows the values it was given,
 * and SetItemID then replaces them from a table row. The tables are loaded before the scene, so
 * that rows are there when its cells start. One test stops the game's clock, which the tests
 * share, so the fixture sets it going again at the end.
 */
#include "app/developer_scenes.h"
#include "app/set_up.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_component.h"
#include "foundation/tables/tables.h"
#include "tests/support/layout_test.h"
#include "ui/shops/item_id.h"

namespace Vyperon {
namespace {

// Far smaller than the half unit by which a rounded position differs from an unrounded one, so -30
// and -30.5 cannot be confused.
constexpr float kTolerance = 0.01f;

class ItemIDTest : public LayoutTest {
protected:
    ItemIDTest() {
        SetUpGame(engine);
        UserServer::Table.LoadShipped();
        Scenes::Load("Scene_ShopItemCell");
        engine.Run(0.1);
    }
    // The time scale is static and outlives the fixture. Were it left at 0, the tweens of the next
    // test would stand still.
    ~ItemIDTest() override { Time::SetScale(1); }

    // Throws with the name of the cell when the object or its component is missing, so that no
    // test goes on with a null pointer.
    static ItemID& Cell(std::string_view name) {
        SceneObject* object = Scenes::Find(fmt::format("ShopUI/{}", name));
        if (!object || !object->Get<ItemID>())
            throw std::runtime_error(fmt::format("no shop cell {}", name));
        return *object->Get<ItemID>();
    }
    static Vec2 Local(Widget& widget) { return Vec2(widget.Object().LocalPosition()); }
};

TEST_F(ItemIDTest, BuildsItsPartsOnTheDesignSheetAndMovesToItsPlace) {
    ItemID& cell = Cell("Sale");
    EXPECT_EQ(Vec2(cell.Object().LocalPosition()), Vec2(560, 0));
    EXPECT_EQ(cell.root->Size(), Vec2(218, 256));
    // Each part's design corner less the cell's, with halves of odd sizes rounded down: the 61-unit diamond moves
    // by 30, not 30.5.
    const struct {
        Widget* part;
        Vec2 local;
    } parts[] = {
        {cell.priceBoard.Get(), {0, -79}},   {cell.diamond.Get(), {-66, -86}}, {cell.background.Get(), {0, 8}},
        {cell.backgroundEcho.Get(), {0, 8}}, {cell.itemName.Get(), {0, -27}},  {cell.priceDrop.Get(), {-80, 70}},
        {cell.price.Get(), {0, 0}},          {cell.percentage.Get(), {0, 0}},
    };
    for (const auto& [part, local] : parts) {
        SCOPED_TRACE(part->Object().Name());
        EXPECT_NEAR(Local(*part).x, local.x, kTolerance);
        EXPECT_NEAR(Local(*part).y, local.y, kTolerance);
    }
    // Drawn from the back: the halos, then the picture, board and badge, the diamond on the board, the name on top.
    std::vector<std::string> order;
    // Only direct children are listed. The price and the percentage are missing from the expected
    // order because they hang under other parts.
    for (const SceneObject* part : cell.Object().Children())
        order.push_back(part->Name());
    EXPECT_THAT(order, testing::ElementsAre("background", "backgroundEcho", "mainIcon", "priceBoard", "priceDrop",
                                            "diamond", "itemName"));
    EXPECT_EQ(cell.diamond->Size(), Vec2(61));
    // The picture floats up from 40 above the middle by at most 2 x 0.3 + 5.
    EXPECT_NEAR(Local(*cell.mainIcon).x, 0, kTolerance);
    EXPECT_GE(Local(*cell.mainIcon).y, 40 - kTolerance);
    EXPECT_LE(Local(*cell.mainIcon).y, 45.6f + kTolerance);
    EXPECT_EQ(cell.mainIcon->Sprite(), ItemID::Sprite("E001"));
    // The glow's echoes are pictures below the main one.
    EXPECT_GE(cell.mainIcon->Object().GetAllInChildren<ImageWidget>().size(), 2u);

    // Unrefreshed, the cell shows what it was given.
    EXPECT_TRUE(cell.priceDrop->Object().IsActiveSelf());
    EXPECT_EQ(cell.percentage->Text(), "-30%");
    EXPECT_EQ(cell.price->Text(), "30");
    EXPECT_EQ(cell.itemName->Text(), "能量藥水(小)");

    const std::vector<DeveloperScene> listed = DeveloperScenes();
    EXPECT_TRUE(
        std::ranges::any_of(listed, [](const DeveloperScene& each) { return each.name == "Scene_ShopItemCell"; }));
}

TEST_F(ItemIDTest, RefreshShowsTheItemsRowAndDropsTheBadge) {
    // The price may fall anywhere between the row's two bounds, so the other expectations are
    // worked out from the price that the cell shows.
    const auto expectRow = [](ItemID& cell, const std::string& id) {
        SCOPED_TRACE(id);
        const ItemTable::Row row = UserServer::Table.Item.GetByID(id);
        EXPECT_GE(cell.ItemPrice, row.MinDeadPrice);
        EXPECT_LE(cell.ItemPrice, row.MaxDeadPrice);
        // The percentage is the price as a share of the full value, cut off and not rounded: 50 of
        // 80 gives 62.5 and shows as 62. The float steps must stay in this order, or the cut could
        // fall on the other side of a whole number.
        const int percent =
            static_cast<int>(static_cast<float>(cell.ItemPrice) / static_cast<float>(row.PriceValue) * 100);
        EXPECT_EQ(cell.discount, percent);
        EXPECT_EQ(cell.price->Text(), std::to_string(cell.ItemPrice));
        EXPECT_EQ(cell.percentage->Text(), fmt::format("-{}%", percent));
        EXPECT_EQ(cell.itemName->Text(), row.Name());
        EXPECT_EQ(cell.mainIcon->Sprite(), row.Icon);
        // Includes inactive pictures, because an echo that is hidden now would otherwise come back
        // with the old item.
        for (ImageWidget* glow : cell.mainIcon->Object().GetAllInChildren<ImageWidget>(Inactive::Include))
            EXPECT_EQ(glow->Sprite(), row.Icon);
        EXPECT_FALSE(cell.priceDrop->Object().IsActiveSelf());
    };
    for (const char* id : {"I001", "I002", "I003", "I004"})
        expectRow(Cell(id), id);

    ItemID& sale = Cell("Sale");
    // This cell already shows other goods, so the call has to replace what is there, and it hides
    // the badge as well.
    sale.SetItemID("I003");
    expectRow(sale, "I003");
    EXPECT_THROW(sale.SetItemID("I999"), std::exception);
}

TEST_F(ItemIDTest, EveryPartLoopsOnGameTime) {
    ItemID& cell = Cell("Sale");
    const auto tweens = cell.root->Object().GetAllInChildren<TweenComponent>(Inactive::Include);
    // Badge, two halos of two, board, float, and the glow's.
    ASSERT_GT(tweens.size(), 7u);
    for (const TweenComponent* tween : tweens) {
        // A tween that ignored the time scale would keep moving while the game is paused.
        EXPECT_FALSE(tween->ignoreTimeScale);
        EXPECT_TRUE(tween->IsEnabled());
    }

    Time::SetScale(0);
    const Vec3 badge = cell.priceDrop->Object().LocalScale();
    const Vec3 halo = cell.background->Object().LocalScale();
    engine.Run(1);
    EXPECT_EQ(cell.priceDrop->Object().LocalScale(), badge);
    EXPECT_EQ(cell.background->Object().LocalScale(), halo);

    // The badge rests for half of each half second and stands 1.1 times as large for the rest, round after round.
    Time::SetScale(1);
    // 250 frames of 0.02 seconds make 5 seconds, or ten rounds of half a second, with about 125
    // frames in each state. Asking for more than 100 leaves room for frames at the changes.
    int large = 0, resting = 0;
    for (int frame = 0; frame < 250; ++frame) {
        engine.Step(0.02);
        const float scale = cell.priceDrop->Object().LocalScale().x;
        // A frame between the two limits counts for neither state, so a slow swing between the
        // sizes would fail the counts below.
        large += scale > 1.09f;
        resting += scale < 1.01f;
    }
    EXPECT_GT(large, 100);
    EXPECT_GT(resting, 100);
    for (const TweenComponent* tween : tweens)
        EXPECT_TRUE(tween->IsEnabled());
    const float haloScale = cell.background->Object().LocalScale().x;
    EXPECT_GE(haloScale, 0.8f - kTolerance);
    EXPECT_LE(haloScale, 1.6f + kTolerance);
}

} // namespace
} // namespace Vyperon
