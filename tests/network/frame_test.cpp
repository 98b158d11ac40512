// The frames in frames/ were written by an independent, standard serialiser.
#include "engine/core/files.h"
#include "network/framework/nrbf_writer.h"
#include "network/framework/serialize.h"
#include "network/packets/direction.h"
#include "network/packets/records.h"

#include <gmock/gmock.h>

namespace Vyperon::Orvel {
namespace {

using namespace VyperPacket;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The path is relative, so the tests have to run from the directory that holds tests/.
Bytes Fixture(const std::string& name) {
    const std::string bytes = ReadFile("tests/network/frames/" + name + ".frame").value();
    return {bytes.begin(), bytes.end()};
}

// Every check runs on what survived being written by us and read again.
Payload Read(const std::string& name) {
    return Serialize::FromFrame(Serialize::ToFrame(Serialize::FromFrame(Fixture(name)).value()))->Parameters;
}

// Swaps the first occurrence and leaves the rest alone. The text must occur, since a failed find
// would make replace throw std::out_of_range. Strings in a graph carry their length in front, so
// both texts need the same length, or the graph would be broken in a second way.
Bytes Replaced(const Bytes& bytes, std::string_view from, std::string_view to) {
    std::string text(bytes.begin(), bytes.end());
    text.replace(text.find(from), from.size(), to);
    return {text.begin(), text.end()};
}

auto IsRefused(const char* reason) {
    return ThrowsMessage<SerializationError>(HasSubstr(reason));
}

TEST(Frame, ReadsAMatchTickInItsOwnOrder) {
    const Payload tick = Read("tick");
    Bytes keys;
    for (const auto& [key, value] : tick)
        keys.push_back(key);
    // The keys are not sorted: a payload keeps the order in which the frame listed them, through
    // writing as well.
    EXPECT_THAT(keys, ElementsAre(6, 20, 4, 10));
    const GamerList& gamers = tick.Get<GamersPacket>(6).Gamers;
    ASSERT_EQ(gamers.size(), 20u);
    EXPECT_EQ(gamers[0]->State, EGamerState::Die | EGamerState::Jump);
    // Exact equality is right here, as floats travel in binary form and lose nothing on the way.
    EXPECT_EQ(gamers[0]->HeadPos.z(), -4.262f);
    EXPECT_EQ(gamers[0]->DiamondValue, 3871);
    EXPECT_EQ(gamers[19]->PlayerSlot, 19);
    EXPECT_EQ(ReadEnvironment(tick.At(4)).Boundary, 25.5f);
}

TEST(Frame, KeepsExactTypesAndDerivedEvents) {
    const Payload events = Read("events");
    const GameEvents& list = events.Get<GameEvents>(5);
    // Both elements sit in one list of a base type, yet the first must stay a plain event while
    // the second comes back as a BounceEvent with its own field.
    EXPECT_FALSE(dynamic_cast<BounceEvent*>(list.at(0).get()));
    EXPECT_EQ(dynamic_cast<BounceEvent&>(*list.at(1)).obstacleID, 3u);
    EXPECT_EQ(events.Get<TerrainTriggerPacket>(22).TriggerType, ETerrainTrigger::Fall);
    EXPECT_THAT(events.Get<Bytes>(32), ElementsAre(1, 9));
    EXPECT_EQ(events.Get<std::string>(150), "DP_UseSkill:3,12");
    EXPECT_EQ(events.Get<std::uint32_t>(51), 17u);
    // The stored type has to match exactly. The value 17 would fit an int, but it was sent as
    // unsigned, so asking for an int throws.
    EXPECT_THROW(events.Get<int>(51), PayloadError);
    // A list of Value lets each element keep its own type, unlike the typed room list below, so
    // the element needs a Get of its own.
    EXPECT_EQ(Read("emoticon").Get<std::vector<Value>>(1).at(0).Get<int>(), 13);
    EXPECT_EQ(Read("rooms").Get<std::vector<RoomPacket>>(1).at(1).Price, 30722);
    EXPECT_EQ(Read("enter_arena").Get<EnterArenaPacket>(1).ToString().substr(0, 35),
              "Slot:1, GamersNum:3, SkinIDs:[0]34,");
}

TEST(Frame, TellsNullFromEmptyAndFollowsSharedReferences) {
    const auto food = Read("food").Get<DropItemPacket>(8);
    EXPECT_TRUE(food.all.IsNull());
    EXPECT_THAT(food.spawnIDs.at(0), ElementsAre(0, 1));
    // The inner list at index 1 is present with no elements, which has to stay distinct from the
    // null list in food.all.
    EXPECT_TRUE(food.spawnIDs.at(1).empty() && !food.spawnIDs[1].IsNull());
    const auto result = Read("result").Get<GameResultPacket>(255);
    EXPECT_FALSE(result.TopRankItemID.IsNull());
    EXPECT_TRUE(result.Gamers.at(1)->ItemID.IsNull());
    EXPECT_TRUE(Read("delete_players").At(8).IsNull());
    EXPECT_TRUE(Read("empty").empty());

    const GamerList gamers = Read("shared_and_absent").Get<GamersPacket>(6).Gamers;
    EXPECT_GE(gamers.size(), 300u);
    // Absent gamers keep their places as empty optionals, so the indices of the three present ones
    // do not shift.
    EXPECT_EQ(std::ranges::count_if(gamers, &std::optional<GamerPacket>::has_value), 3);
    EXPECT_EQ(gamers[3]->DiamondValue, 1770);
}

// The first arenas' food: value records in arrays, where an absent list is not an empty one.
TEST(Frame, CarriesTheFoodOfTheFirstArenas) {
    FoodPacket sent;
    // The field all is left unset on purpose and must arrive as null, while the second food leaves
    // its position at the default.
    sent.added = {FoodData{7, FoodType::Diamond, {1, 2, 3}}, FoodData{8, FoodType::SnakeDie, {}}};
    sent.removed = {3};
    const Bytes frame = Serialize::ToFrame({10, {{0, sent}}});
    // Type names stand as readable text in the graph, but not in the compressed frame, so it is
    // unpacked before the search.
    const std::string graph = [&] {
        const Bytes bytes = Serialize::Decompress(frame);
        return std::string(bytes.begin(), bytes.end());
    }();
    EXPECT_THAT(graph, HasSubstr("GamingRoom.Gaming.Room.GameLogic.FoodSystem.FoodPacket"));
    const auto food = Serialize::FromFrame(frame)->Parameters.Get<FoodPacket>(0);
    EXPECT_TRUE(food.all.IsNull());
    ASSERT_EQ(food.added.size(), 2u);
    EXPECT_EQ(food.added[0].foodId, 7u);
    EXPECT_EQ(food.added[0].foodCategory, FoodType::Diamond);
    EXPECT_EQ(food.added[0].position.z(), 3);
    EXPECT_EQ(food.added[1].foodCategory, FoodType::SnakeDie);
    EXPECT_THAT(food.removed, ElementsAre(3u));
}

TEST(Frame, BindsByTypeNameAndLibraryButNotByVersion) {
    const Bytes graph = Serialize::Decompress(Fixture("tick"));
    // Each pair of texts has equal length, for example 12 characters in GamersPacket and
    // GadgetPacket, so what is tested is the name and not a shifted length.
    EXPECT_NO_THROW(Serialize::ToObject(Replaced(graph, "Packet, Version=1", "Packet, Version=2")));
    EXPECT_THAT([&] { Serialize::ToObject(Replaced(graph, "Lib-Vyper", "Lib-Other")); }, IsRefused("not accepted"));
    EXPECT_THAT([&] { Serialize::ToObject(Replaced(graph, "GamersPacket", "GadgetPacket")); }, IsRefused("Gadget"));
    // This one fails on the way out: a double is no value that ToFrame accepts here.
    EXPECT_THROW(Serialize::ToFrame({2, {{0, 1.5}}}), SerializationError);
}

TEST(Frame, RefusesBrokenEnvelopes) {
    const Bytes good = Serialize::Compress(Bytes(300, 7));
    // The header is the unpacked length, low byte first: 300 is 0x12C, hence 2C 01 00 00. The next
    // two bytes, 1F 8B, open every gzip stream.
    EXPECT_THAT(Bytes(good.begin(), good.begin() + 6), ElementsAre(0x2C, 1, 0, 0, 0x1F, 0x8B));
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes frame = good;
        frame[at] = value;
        return frame;
    };
    // Byte 3 is the highest of the length. 0xFF makes it negative as a signed number, and 0x02
    // makes it 33,554,732, positive but still refused. 0x2D in byte 0 announces 301 bytes where
    // 300 follow, and a zero in byte 4 spoils the gzip mark.
    const std::pair<Bytes, const char*> cases[] = {{{1, 2}, "too short"},
                                                   {changed(3, 0xFF), "impossible length"},
                                                   {changed(3, 0x02), "impossible length"},
                                                   {changed(0, 0x2D), "shorter than announced"},
                                                   {changed(4, 0), "no gzip"}};
    for (const auto& broken : cases)
        EXPECT_THAT([&] { Serialize::Decompress(broken.first); }, IsRefused(broken.second));
    // Envelope and graph are both well formed here; the refusal comes from the root being a
    // RoomPacket.
    EXPECT_THAT([] { Serialize::FromFrame(Serialize::Compress(Serialize::ToByteArray(RoomPacket{}))); },
                IsRefused("other than a packet"));
}

TEST(Frame, RefusesEveryTruncation) {
    const Bytes graph = Serialize::Decompress(Fixture("events"));
    // Each shorter length is tried, from nothing up to one byte less than the whole. The loop
    // stops at the first length that is accepted and prints it.
    for (std::size_t size = 0; size < graph.size(); ++size)
        ASSERT_THROW(Serialize::ToObject(Bytes(graph.begin(), graph.begin() + size)), SerializationError) << size;
}

TEST(Frame, RefusesGraphsThatDescribeMoreThanTheyHold) {
    // Reads a graph whose root, object 1, is an array of that many objects.
    const auto read = [](std::size_t count, std::function<void(Nrbf::Writer&)> writeElements) {
        // The closure copies the count and the element writer, because it runs inside EXPECT_THAT
        // after read has returned and its parameters are gone.
        return [=] {
            Nrbf::Writer writer;
            Serialize::ToObject(writer.WriteGraph([&](std::int32_t id) {
                writer.BeginArray(id, count, {});
                writeElements(writer);
            }));
        };
    };
    // Puts an object's id in place of the object itself, which costs a few bytes however large the
    // object is.
    const auto refer = [](Nrbf::Writer& writer, std::int32_t id) {
        writer.Raw(Nrbf::Record::MemberReference);
        writer.Raw(id);
    };
    // A single record of nulls claims over two billion elements, so the size has to be judged by
    // the claim and not by the bytes received.
    EXPECT_THAT(read(INT32_MAX, [](auto& writer) { writer.Nulls(INT32_MAX); }), IsRefused("more data"));
    EXPECT_THAT(read(2, [](auto& writer) { writer.Nulls(3); }), IsRefused("overruns"));
    // The root holds a reference to itself, so following it would never end.
    EXPECT_THAT(read(1, [&](auto& writer) { refer(writer, 1); }), IsRefused("too deeply"));
    EXPECT_THAT(read(1, [&](auto& writer) { refer(writer, 99); }), IsRefused("names no object"));
    // The root has id 1, so the text gets id 2. It fills the first place and 9,999 references fill
    // the rest: about 150 KB of graph would grow to a billion characters if each were copied out.
    const auto oneTextManyTimes = [&](Nrbf::Writer& writer) {
        writer.String(std::string(100'000, 'x'));
        for (int i = 1; i < 10'000; ++i)
            refer(writer, 2);
    };
    EXPECT_THAT(read(10'000, oneTextManyTimes), IsRefused("more data"));
}

TEST(Direction, RoundsHalvesToEvenAndWraps) {
    using Controller::Direction;
    // One step is 360 / 32 = 11.25 degrees. 5.625 is 0.5 steps and goes to 0, 16.875 is 1.5 and
    // goes to 2, 354.375 is 31.5 and goes to 32, which wraps to 0. Below zero, -16.875 is -1.5,
    // goes to -2 and wraps to 30.
    const std::pair<float, int> cases[] = {{5.6f, 0},     {5.625f, 0},    {16.875f, 2}, {354.375f, 0},
                                           {-11.25f, 31}, {-16.875f, 30}, {3600, 0}};
    for (const auto& [angle, code] : cases)
        EXPECT_EQ(static_cast<int>(Direction::GetD32(angle)), code) << angle;
    EXPECT_EQ(Direction::GetEulerAngleFromD32(Direction::D32::E), Vec3(0, 90, 0));
    // Angles and vectors start from different axes: E has a yaw of 90 degrees, yet its vector is
    // forward, and N points right.
    EXPECT_LT(glm::distance(PacketToSnake::D32toVector3(Direction::D32::E), kForward), 1e-6);
    EXPECT_LT(glm::distance(PacketToSnake::D32toVector3(Direction::D32::N), kRight), 1e-6);
}

} // namespace
} // namespace Vyperon::Orvel
