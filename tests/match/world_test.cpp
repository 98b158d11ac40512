/*
 * Checks the arena around the snakes: items on the floor, the leaderboard and result, the storm,
 * the bonus pot, obstacles, music and generated terrain. Tests send typed packets through `rig`
 * and then compare shared static state, such as ArenaMap::Nodes and the current leaderboard, with
 * what should be shown. As that state is static, it outlives a scene, and one test fills it with
 * leftovers to prove that entering a match resets it. Changes that are animated need engine time
 * between the packet and the check.
 */
#include "engine/render/animation.h"
#include "engine/render/renderer.h"
#include "foundation/sound/audio_theme.h"
#include "match/world/arena_map.h"
#include "match/world/feed_receivers.h"
#include "match/world/game_play_manager.h"
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "match/world/score_and_environment.h"
#include "match/world/terrain.h"

#include "tests/match/match_test.h"

namespace Vyperon {
namespace {

using namespace VyperPacket;
using testing::ElementsAre;
using testing::Pair;

struct WorldTest : MatchTest {
    static DropItemData Item(std::uint32_t id, float x, float z, ItemType type = ItemType::SmallFood) {
        return {id, type, {x, 0, z}};
    }

    static std::vector<std::uint32_t> ShownIds() {
        std::vector<std::uint32_t> ids;
        for (const auto& [id, object] : ArenaMap::Nodes)
            ids.push_back(id);
        return ids;
    }

    // Rows keep the order of the board, so comparing them checks the ranking as well as the
    // values.
    static std::vector<std::pair<int, int>> Board() {
        std::vector<std::pair<int, int>> rows;
        for (const auto& row : GamePlayStatistics::_->currentLeaderBoardList)
            rows.emplace_back(row.id, row.diamond);
        return rows;
    }
};

TEST_F(WorldTest, ARemovedItemIsSwallowedByANearSnakeOrFades) {
    EnterWithThreeSnakes();
    Note(DudavIzave::Event_playerGetEnergy, "ate");
    // Six entries give three items: the second entry for id 1 is dropped, type 9 is no known kind
    // and the last entry is empty.
    rig.Send(Key::DropItem, DropItemPacket{.added = {Item(1, 0, -4), Item(2, 9, 9), Item(3, 1, -5), Item(1, 5, 5),
                                                     Item(4, 0, 0, ItemType{9}), std::nullopt}});
    EXPECT_THAT(ShownIds(), ElementsAre(1, 2, 3));
    // Fetched while item 2 is still listed, so that its object can be examined after the removal.
    const Handle<SceneObject> faded = ArenaMap::Remote_GetInst(2);
    // Item 1 lies near the own snake and is swallowed, which raises the one "ate". Item 2 is far
    // from it and fades without an event. 99 is not shown and is skipped.
    rig.Send(Key::DropItem, DropItemPacket{.removed = {1, 2, 99}});
    engine.Run(1);
    EXPECT_THAT(ShownIds(), ElementsAre(3));
    EXPECT_THAT(notes, ElementsAre("ate"));
    EXPECT_FALSE(faded->IsActive());

    rig.Send(Key::DropItem, DropItemPacket{.added = {Item(5, 7, 7)}});
    // Leaving shrinks the item's child, so an object from the pool needs its scale put back to 1.
    EXPECT_EQ(ArenaMap::Remote_GetInst(5)->Child(0).LocalScale(), Vec3(1)) << "a pooled item is whole again";
}

TEST_F(WorldTest, AFullListOnlyTakesAwayHoweverOftenItComes) {
    EnterWithThreeSnakes();
    rig.Send(Key::DropItem, DropItemPacket{.added = {Item(1, 9, 9), Item(2, 8, 8)}});
    for (int i = 0; i < 10; ++i) {
        // Item 2 is missing from the full list and goes, but 7, which only the full list names, is
        // not made. Repeating the list every 0.1 s also covers reports that arrive while item 2 is
        // still on its way out.
        rig.Send(Key::DropItem, DropItemPacket{.all = {Item(1, 9, 9), Item(7, 0, 0)}});
        engine.Run(0.1);
    }
    EXPECT_THAT(ShownIds(), ElementsAre(1));
}

TEST_F(WorldTest, DiamondsFlyFromTheirSprayPoint) {
    EnterWithThreeSnakes();
    // Group i of spawnIDs starts from spawnPoses[i]. Diamond 10 is in group 0 and starts at (10,
    // 0, 10); 11 is in group 1, which has no pose, and is not shown. 55 matches no added item, and
    // 12 is no diamond and needs no group.
    rig.Send(Key::DropItem, DropItemPacket{.added = {Item(10, 12, 12, ItemType::Diamond),
                                                     Item(11, 3, 3, ItemType::Diamond), Item(12, 4, 4)},
                                           .spawnPoses = {{10, 0, 10}},
                                           .spawnIDs = {WireList<std::uint32_t>{10, 55}, WireList<std::uint32_t>{11}}});
    EXPECT_THAT(ShownIds(), ElementsAre(10, 12));
    const SceneObject& diamond = *ArenaMap::Remote_GetInst(10);
    EXPECT_THAT(diamond.Position(), IsNear(Vec3(10, 0, 10), 0.1f));
    // After 0.9 s the diamond is still in its arc; by 1.6 s it has landed exactly on its own
    // position, so no tolerance is needed.
    engine.Run(0.9);
    EXPECT_GT(diamond.Position().y, 1);
    engine.Run(0.7);
    EXPECT_EQ(diamond.Position(), Vec3(12, 0, 12));
}

TEST_F(WorldTest, TheBoardSortsStablyAndTheResultEndsTheMatch) {
    EnterWithThreeSnakes();
    Note(GamePlayStatistics::Event_currentLeaderBoardChange, "sorted");
    Note(MatchNotices::TimeUp, "time up");
    rig.gamers[0].DiamondValue = rig.gamers[2].DiamondValue = 5;
    rig.SendStates();
    // The same report again must not raise a second "sorted", as the order has not changed.
    rig.SendStates();
    // Slots 0 and 2 tie at 5 and keep their earlier order.
    EXPECT_THAT(Board(), ElementsAre(Pair(0, 5), Pair(2, 5), Pair(1, 0)));
    rig.gamers[1].DiamondValue = 6;
    rig.SendStates();
    // Ranks count from 1, which leaves 0 to mean that an id is not on the board.
    EXPECT_EQ(GamePlayStatistics::GetRank(), 2);
    EXPECT_EQ(GamePlayStatistics::GetRankByID(9), 0);

    rig.Send(Key::Bonuspot, 300);
    rig.Send(Key::GameResult, GameResultPacket{{GamerResultPacket{.Slot = 2, .Stake = 40}}, 900});
    // Slot 1 still reports 6 diamonds here. The board keeps the 40 from the result, so states that
    // arrive after the end no longer change it.
    rig.SendStates();
    EXPECT_THAT(Board(), ElementsAre(Pair(1, 40), Pair(0, 5), Pair(2, 5)));
    EXPECT_EQ(DudavIzaveScoreManager::ServerBounce, 300) << "the result had too few gamers";
    EXPECT_THAT(notes, ElementsAre("sorted", "sorted", "time up"));
    EXPECT_TRUE(DudavIzaveWorldManager::isEndGame);
}

TEST_F(WorldTest, NothingOfOneMatchReachesTheNext) {
    rig.Enter(Room::Train);
    // Leftovers for the next entry to clear: a stopped clock, a bonus and a finished match.
    Time::SetScale(0);
    DudavIzaveScoreManager::ServerBounce = 77;
    DudavIzaveWorldManager::isEndGame = true;
    EnterWithThreeSnakes(Room::Game1);
    EXPECT_EQ(Time::Scale(), 1);
    // Game1 differs from Standard as a room, but is played as the Standard type.
    EXPECT_EQ(DudavIzaveWorldManager::CurrentRoomType, DudavIzaveWorldManager::RoomType::Standard);
    EXPECT_FALSE(DudavIzaveWorldManager::isEndGame);
    EXPECT_EQ(DudavIzaveScoreManager::ServerBounce, 0);
    EXPECT_EQ(DudavIzaveEnivormentManager::ServerBoundary, 30);
    // -1 stands for no time received yet, which keeps it apart from a real 0.
    EXPECT_EQ(PacketReceiver_Time::ServerTime, -1);
    EXPECT_THAT(ShownIds(), testing::IsEmpty());
    EXPECT_EQ(DudavIzaveSnakeManager::currentRoomPlayer.size(), 3u);
}

TEST_F(WorldTest, EveryMapShowsTheStormThePotAndBounces) {
    rig.gamers = {rig.Gamer(0, {0, 0, 0})};
    std::vector<int> bounces;
    // Added once for all four maps, so `bounces` also shows that each map raises exactly one event
    // and that the unmatched id 99 raises none.
    DudavIzaveWorldManager::PlayerObstacle.Add(&listener, [&](std::uint8_t kind) { bounces.push_back(kind); });
    for (const char* map : {"GamePlay_H_M201", "GamePlay_H_M203", "GamePlay_H_M204", "GamePlay_H_M301"}) {
        rig.Enter(Room::Standard, map);
        rig.Send(Key::Environment, EnvironmentPacket{12});
        rig.Send(Key::Bonuspot, 250);
        // The storm's edge and the number on the pot need this time to reach the values sent.
        engine.Run(2.5);
        EXPECT_NEAR(Material::Get(std::string(map) + "_floor")->GetFloat("_Dist"), 12, 0.02);
        EXPECT_EQ(Scenes::FindOfType<TextRenderer>()->text, "250");

        rig.Send(Key::GameEvent,
                 GameEvents{nullptr, std::make_shared<BounceEvent>(99), std::make_shared<BounceEvent>(6)});
        EXPECT_TRUE(Scenes::FindAllWithTag("Obstacle").back()->Get<Animation>()->IsPlaying("Hit_01"));
    }
    EXPECT_THAT(bounces, ElementsAre(0, 1, 0, 1));
}

TEST_F(WorldTest, TheBowlSuitsTheRoom) {
    // Standard takes the price index minus 1 and Lumora the index plus 1: 3 gives 2, and 4 gives
    // 5. Lumora's 5 would give 6 and falls back to bowl 0, as does a room of another kind.
    const std::tuple<Room, int, std::size_t> cases[] = {{Room::Standard, 1, 0}, {Room::Lumora, 0, 1},
                                                        {Room::Standard, 3, 2}, {Room::Lumora, 4, 5},
                                                        {Room::Lumora, 5, 0},   {Room::Game1, 3, 0}};
    for (const auto& [room, priceIndex, bowl] : cases) {
        UIWorld::JoinRoomType = room;
        UIWorld::Lobby_JoinRoomPriceIndex = priceIndex;
        EXPECT_EQ(TerrainMgr::BowlIndex(), bowl) << priceIndex;
    }
}

TEST_F(WorldTest, TheMusicChangesThirtySecondsBeforeTheEnd) {
    EnterWithThreeSnakes();
    const auto isEnding = [] {
        return AudioTheme::Inst->AudioSource_BGM->clip == AudioClip::Find("BGM_GameplayEnding");
    };
    // The check comes before each send, so it covers the start, the 0 and the 31. Only 30 may
    // switch the music, and 0 must not count as being below the limit.
    for (const int seconds : {0, 31, 30}) {
        EXPECT_FALSE(isEnding());
        rig.Send(Key::CountDown, seconds);
        engine.Run(0.1);
    }
    EXPECT_TRUE(isEnding());
}

TEST_F(WorldTest, AnArenaCanBeGeneratedFromDigitsOrAPicture) {
    EnterWithThreeSnakes();
    // The template has to exist before the components that name "Post" are instantiated.
    Template::Define("Post", "{}");
    InstantiateJson(R"({"components": [
        {"type": "ArenaMap", "isGenerateInstMap": true, "refObstacleObj": "Post", "refBoundaryObj": "Post",
         "obstacleSeed": "0808", "mapStyleList": ["Prop"]},
        {"type": "TerrainCreator", "map": ["#FF0000", "#808080", "#FFFF00"], "meshPool": ["Post", "GiftBox"],
         "pattleA": [1], "pattleC": [0]}]})",
                    "test");
    engine.Run(0.02);
    EXPECT_EQ(Scenes::FindAllWithTag("Boundary").size(), 158u);
    EXPECT_THAT(Scenes::FindAllWithTag("Obstacle").back()->Position(), IsNear(Vec3(0, 0, -10), 1e-3f));
    EXPECT_THAT(Scenes::Find("Post")->Position(), IsNear(Vec3(0.02f, 0, 0), 1e-6f));
    EXPECT_THAT(TakeErrors(), ElementsAre("ERROR"));
}

} // namespace
} // namespace Vyperon
