// The first match-feed receivers, in the developer scene that holds them, fed through real frames.
#include "app/set_up.h"
#include "engine/render/animation.h"
#include "match/world/older_handlers.h"
#include "network/framework/serialize.h"
#include "network/gameserver/packet_receiver.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace Vyperon {
namespace {

using Key = VyperPacket::EServerGameCode;

// Each test starts in the loaded scene with its repeating calls cancelled, so packets arrive only
// through Send, and their effect is read back from `food`.
class OlderHandlers : public EngineTest {
protected:
    OlderHandlers() {
        SetUpGame(engine);
        Enter();
    }
    // The scene's own feed stays quiet, so that each test says what arrives.
    void Enter() {
        Scenes::Load("Scene_OlderHandlers");
        // The scene runs for a moment before CancelCalls, which can only stop what has been
        // scheduled by then.
        engine.Run(0.05);
        Scenes::FindOfType<OlderHandlersDemo>()->CancelCalls();
        feed_.AttachReceivers();
        // Looked up on every entry, because a test may enter twice and a handle from the first
        // scene does not lead to the second scene's manager.
        food = Scenes::FindOfType<FoodManager>();
    }
    // Through a frame, as from a server.
    void Send(ByteCode key, Value value) {
        // Encoding and decoding the value hands the receivers what the wire format yields, not the
        // object the test built, so a field lost on the way makes a test fail.
        const Bytes frame = Orvel::Serialize::ToFrame({EOperationCode::GameLogic, {{key, std::move(value)}}});
        feed_.ServerCallback(Orvel::Serialize::FromFrame(frame)->Parameters);
    }
    static FoodData Food(std::uint32_t id, FoodType category = FoodType::Auto) {
        // The id doubles as the x coordinate: Food(2) has to appear at (2, 0, 1).
        return {id, category, {static_cast<float>(id), 0, 1}};
    }
    static FoodPacket Added(std::vector<FoodData> added) {
        // `all` and `removed` keep their defaults. The receiver acts differently depending on
        // which lists a packet carries, so tests set those explicitly.
        FoodPacket packet;
        packet.added = std::move(added);
        return packet;
    }
    std::vector<std::uint32_t> Shown() const {
        std::vector<std::uint32_t> ids;
        for (const auto& entity : food->foodList)
            ids.push_back(entity->foodId);
        return ids;
    }
    // Throws when the id is not shown, which fails the test. The object goes back to a pool when
    // its food is removed, so a reference fetched before the removal can still be examined after
    // it.
    SceneObject& ShownObject(std::uint32_t id) const {
        for (const auto& entity : food->foodList)
            if (entity->foodId == id)
                return entity->Object();
        throw std::logic_error("not shown");
    }

    Handle<FoodManager> food;

private:
    PacketHandler feed_{EOperationCode::GameLogic, nullptr};
};

TEST_F(OlderHandlers, FoodComesAndGoesByIdAndAFullListReplacesWhatIsShown) {
    Send(0, Added({Food(2), Food(3, FoodType::Diamond), Food(4, static_cast<FoodType>(7))}));
    EXPECT_THAT(Shown(), testing::ElementsAre(2, 3)) << "a food of no known kind makes nothing";
    SceneObject& kept = ShownObject(2);
    EXPECT_EQ(kept.LocalPosition(), Vec3(2, 0, 1));

    // An empty full list is no list: only the added food comes.
    FoodPacket noList = Added({Food(5)});
    noList.all = WireList<FoodData>(std::vector<FoodData>{});
    Send(0, noList);
    EXPECT_THAT(Shown(), testing::ElementsAre(2, 3, 5));

    // Added({}) carries an empty list of changes, and that is enough for `all` to be applied. With
    // 2, 3 and 5 shown, the list {1, 2} takes away 3 and 5, makes 1 and leaves 2 as the very same
    // object.
    FoodPacket full = Added({});
    full.all = {Food(1), Food(2)};
    // Fetched before the send, since ShownObject would throw once 3 is gone.
    SceneObject& diamond = ShownObject(3);
    Send(0, full);
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(1, 2));
    EXPECT_EQ(&ShownObject(2), &kept);
    EXPECT_FALSE(diamond.IsActiveSelf()) << "back in its pool";

    // A full list without a list of changes is not applied.
    FoodPacket alone;
    alone.all = {Food(9)};
    Send(0, alone);
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(1, 2));

    FoodPacket removal;
    // 77 is not shown; such an id is passed over and the other removals still happen.
    removal.removed = {1, 2, 77};
    Send(0, removal);
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_FALSE(kept.IsActiveSelf());
}

TEST_F(OlderHandlers, EachKindOfFoodGoesBackToItsOwnPool) {
    const std::pair<FoodType, const char*> kinds[] = {{FoodType::Auto, FoodManager::kAutoPool},
                                                      {FoodType::Diamond, FoodManager::kDiamondPool},
                                                      {FoodType::SnakeDie, FoodManager::kDiePool}};
    std::uint32_t id = 10;
    for (const auto& [kind, pool] : kinds) {
        SCOPED_TRACE(pool);
        Send(0, Added({Food(id, kind)}));
        SceneObject& object = ShownObject(id);
        FoodPacket removal;
        removal.removed = {id};
        Send(0, removal);
        EXPECT_FALSE(object.IsActiveSelf());
        // Get takes the object out and nothing puts it back. That does not disturb the later
        // rounds, as each kind asks its own pool.
        EXPECT_EQ(PoolMgr::GetInst()[pool]->Get().Get(), &object) << "the pool hands the same object out again";
        ++id;
    }
}

TEST_F(OlderHandlers, AWrongValueIsLoggedAndTheFeedGoesOn) {
    // A bare number under key 0, where the receiver expects a FoodPacket.
    Send(0, 12);
    EXPECT_TRUE(log.Contains("FoodMgr packet casting not success : "));
    Send(0, Added({Food(1)}));
    EXPECT_THAT(Shown(), testing::ElementsAre(1));
}

TEST_F(OlderHandlers, TheBoundaryFollowsTheEnvironment) {
    const Handle<ObstacleManager> obstacles = Scenes::FindOfType<ObstacleManager>();
    EXPECT_EQ(obstacles->boundary, 30);
    // 25.5 has an exact binary form, so the boundary can be compared without a tolerance.
    Send(Key::Environment, 25.5f);
    EXPECT_EQ(obstacles->boundary, 25.5f);
    EXPECT_TRUE(log.Contains("Receive enviroment"));
    ASSERT_NE(PoolMgr::GetInst()[ObstacleManager::kPool], nullptr);
}

TEST_F(OlderHandlers, ABounceShakesTheObstacleNamedByItsId) {
    // The obstacles are scene objects whose names are their ids written as text.
    Animation& second = *Scenes::Find("2")->GetInChildren<Animation>();
    Animation& first = *Scenes::Find("1")->GetInChildren<Animation>();
    Send(Key::GameEvent, GameEvents{std::make_shared<GameEvent>(), std::make_shared<GameEvent>()});
    EXPECT_TRUE(second.IsPlaying("Idle_01")) << "a battle event plays nothing";

    // Only the first entry has an effect: 99 matches no obstacle and the last entry is null.
    Send(Key::GameEvent, GameEvents{std::make_shared<BounceEvent>(2), std::make_shared<BounceEvent>(99), nullptr});
    EXPECT_TRUE(second.IsPlaying("Hit_01"));
    EXPECT_TRUE(first.IsPlaying("Idle_01"));
    EXPECT_TRUE(log.Contains("Event Message : bounce at obstacle [2]"));
    // Long enough for the whole hit clip and the fade back to idle, with 0.1 s to spare.
    engine.Run(second.FindClip("Hit_01")->Length() + Animation::kFadeSeconds + 0.1);
    EXPECT_TRUE(second.IsPlaying("Idle_01"));
}

// The pools outlive the scene: a second manager finds their names taken and keeps them.
TEST_F(OlderHandlers, ALaterSceneKeepsTheFirstPools) {
    GameObjPool* first = food->diamondPool;
    Enter();
    EXPECT_EQ(food->diamondPool, first);
    Send(0, Added({Food(1, FoodType::Diamond)}));
    EXPECT_TRUE(ShownObject(1).IsActiveSelf());
    TakeErrors();
}

TEST_F(OlderHandlers, TheScenesOwnFeedShowsFoodAndABoundaryOverTheWire) {
    auto& demo = *Scenes::FindOfType<OlderHandlersDemo>();
    // Enter cancelled the scene's own schedule, so the rounds are sent by hand. What they contain
    // may vary, hence the bounds of 3 and 12 in place of an exact count.
    for (int round = 0; round < 6; ++round)
        demo.Send();
    EXPECT_GE(food->foodList.size(), 3u);
    EXPECT_LE(food->foodList.size(), 12u);
    for (const auto& entity : food->foodList)
        EXPECT_TRUE(entity->Object().IsActive());
    EXPECT_NE(Scenes::FindOfType<ObstacleManager>()->boundary, 30);
}

// Both directions of the conversion are checked. 12, the first byte after Foggy's 11, throws and
// does not fall back to None.
TEST(ItemCodes, ConvertBytesThatNameACodeAndRefuseOthers) {
    EXPECT_EQ(ItemCodeMethods::ToCode(11), BackpackItemCode::Foggy);
    EXPECT_EQ(ItemCodeMethods::ToCode(0), BackpackItemCode::None);
    EXPECT_EQ(ItemCodeMethods::ToByte(BackpackItemCode::Invincible), 9);
    EXPECT_THAT([] { ItemCodeMethods::ToCode(12); },
                testing::ThrowsMessage<std::range_error>("Byte is out of BackpackItemCode range."));
}

} // namespace
} // namespace Vyperon
