/*
 * Checks the sorted list, the object pools and the id pool, mostly with plain numbers in place of
 * real items. ByTens compares numbers by their tens, so 50 and 55 share a key yet differ in value,
 * which shows whether an old or a new item was kept. Each test works on one container step by
 * step, so its later expectations build on the earlier calls.
 */
#include "foundation/collections/game_obj_pool.h"
#include "foundation/collections/identity_pool.h"

#include "tests/foundation/foundation_test.h"

namespace Vyperon {
namespace {

// Tens are the key, so equal items can be told apart.
int ByTens(int a, int b) {
    return a / 10 - b / 10;
}

AutoSortList<int> ListOf(std::vector<int> items) {
    return {std::move(items), ByTens};
}

TEST(AutoSortListTest, KeepsItsOrderAndRefusesEqualKeys) {
    auto list = ListOf({90, 10});
    // The index is only a wish: 50 lands between 10 and 90, where its key belongs.
    list.Insert(0, 50);
    EXPECT_FALSE(list.TryAdd(55));
    EXPECT_THAT([&] { list.Add(55); }, ThrowsWith("Same key item has been added."));
    // Finds 50, since the search goes by key and not by value.
    EXPECT_EQ(list.IndexOf(55), 1);

    list.Set(0, 100);
    EXPECT_THAT(list.ToList(), ElementsAre(50, 90, 100));
    // Replaces 100 and sorts again. Unlike Add, Set accepts 51 next to 50.
    list.Set(2, 51);
    EXPECT_THAT(list.ToList(), ElementsAre(50, 51, 90));

    const auto byKey = [](int key, int item) { return key - item / 10; };
    EXPECT_EQ(list.Search(9, byKey), 90);
    // Key 1 has no item, key 5 yields only the first of its two, and the repeated 9 yields 90
    // once.
    EXPECT_THAT(list.FindAll(std::vector{1, 5, 9, 9}, byKey), ElementsAre(50, 90));
    EXPECT_TRUE(list.Remove(9, byKey));
    EXPECT_FALSE(list.Remove(9, byKey));
    // Two items are left, so two cannot be removed from index 1 on.
    EXPECT_THROW(list.RemoveRange(1, 2), std::out_of_range);
}

TEST(AutoSortListTest, SetOperationsWalkBothSides) {
    auto list = ListOf({10, 20, 30});
    const auto [added, removed, existed, updated] = list.Diff(std::vector{5, 21, 41}, ByTens);
    EXPECT_THAT(added, ElementsAre(5, 41));
    EXPECT_THAT(removed, ElementsAre(10, 30));
    // For a key on both sides, existed holds the list's own item and updated the other side's.
    EXPECT_THAT(existed, ElementsAre(20));
    EXPECT_THAT(updated, ElementsAre(21));

    // Returns only what was new; 21 silently takes the place of 20.
    EXPECT_THAT(list.UnionWith(std::vector{41, 21}), ElementsAre(41));
    EXPECT_THAT(list.ToList(), ElementsAre(10, 21, 30, 41));
    list.ExceptWith(std::vector{70, 15});
    // Keeps the list's own 21 and 41, not the 25 and 45 that matched them.
    list.IntersectWith(ListOf({45, 25, 5}));
    EXPECT_THAT(list.ToList(), ElementsAre(21, 41));
}

// Hands out 0, 1, 2 and so on, and takes each ten for one key.
class NumberPool final : public TrackableObjectPool<int> {
public:
    std::vector<int> destroyed;

private:
    int Create() override { return next_++; }
    void Destroy(const int& item) override { destroyed.push_back(item); }
    int Comparison(const int& x, const int& y) const override { return ByTens(x, y); }

    int next_ = 0;
};

TEST(ObjectPoolTest, GrowsInBatchesAndHandsOutTheNewestFirst) {
    NumberPool pool;
    // The first batch is 0 to 15, and the last one made goes out first.
    EXPECT_EQ(pool.Get(), 15);
    EXPECT_EQ(pool.TryGet(), std::nullopt) << "14 compares equal to 15";
    EXPECT_THAT(pool.Get(3, {}), ElementsAre(12, 13, 14));
    // 12 to 15 share one key, so they count as one item in use.
    EXPECT_EQ(pool.UsingCount(), 1);
    pool.Get(20, {});
    // Twelve were left, 0 to 11. The pool made 20 more for this call and handed those out.
    EXPECT_EQ(pool.UsableCount(), 12);

    // Release takes a number of items, not an item: 13 is more than the 12 there are, while 2
    // destroys the newest two.
    EXPECT_THROW(pool.Release(13), std::invalid_argument);
    pool.Release(2);
    EXPECT_THAT(pool.destroyed, ElementsAre(10, 11));
}

using GameObjPoolTest = FoundationTest;

TEST_F(GameObjPoolTest, StoresAnObjectOnceAndSurvivesTheLossOfItsObjects) {
    const SceneObject& pellet = SceneObject::Create("Pellet");
    GameObjPool& pool = *PoolMgr::GetInst().AddPool("Food", pellet, 3);
    EXPECT_EQ(PoolMgr::GetInst().AddPool("Food", pellet, 1), nullptr);

    const GameObjPool::Item first = pool.Get(), second = pool.Get();
    EXPECT_TRUE(first->IsActive());
    pool.Recycle(first);
    // Both first, already back, and the repeated second must be stored only once.
    pool.Recycle(std::vector{first, second, second});
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(pool.UsableCount(), 3);
    EXPECT_EQ(pool.UsingCount(), 0);

    second->DestroyNow();
    // Passes over the destroyed second, which was next in line.
    EXPECT_EQ(pool.Get().Get(), first.Get());
    pool.Get()->DestroyNow();
    PoolMgr::GetInst().RemovePool("Food");
    engine.Step(0.02);
    // Removing the pool also destroys objects still handed out, by the end of the next step.
    EXPECT_FALSE(first);
    EXPECT_EQ(PoolMgr::GetInst()["Food"], nullptr);
}

TEST(IdentityPoolTest, ReusesEachReturnedIdOnce) {
    IdentityPool ids;
    ids.SetUsedId(2);
    ids.RecycleID(1);
    ids.RecycleID(1);
    // 1 was returned twice but comes out once; then numbering goes on after the used 2. Braces
    // evaluate the calls from left to right.
    EXPECT_THAT((std::vector{ids.NewID(), ids.NewID(), ids.NewID()}), ElementsAre(1, 3, 4));
}

} // namespace
} // namespace Vyperon
