// The developer example's services and the numbered questions of the local game server, on real sockets.
#include "network/framework/req_res_controller.h"
#include "tests/local_servers/local_game.h"

namespace Vyperon::LocalServers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Talks over real links to the developer example's key-value store and groups and to the numbered
// question channel. A test opens the server, makes its clients, sends payloads and reads answers
// under key 1 and refusals through Errors. Both ways of reading first wait until the server has
// handled what that client sent; what another client's message causes needs a Sync of the sender
// as well.
constexpr auto kAccount = EOperationCode::AccountExample;
constexpr auto kGroup = EOperationCode::GroupExample;

TEST_F(LocalGame, EachConnectionKeepsItsOwnBoundedKeyValueStore) {
    Open({});
    Client alice = NewClient(), bob = NewClient();
    alice.Send(kAccount, {{0, "Set"}, {1, "colour"}, {2, "teal"}});
    alice.Send(kAccount, {{0, "Get"}, {1, "colour"}});
    alice.Send(kAccount, {{0, "Get"}, {1, "size"}});
    bob.Send(kAccount, {{0, "Get"}, {1, "colour"}});
    EXPECT_THAT(alice.Take<std::string>(kAccount, 1), ElementsAre("OK", "teal", ""));
    EXPECT_THAT(bob.Take<std::string>(kAccount, 1), ElementsAre(""));

    // Too long together, too many keys, an unknown request and a value of the wrong type are refused.
    alice.Send(kAccount, {{0, "Set"}, {1, "k"}, {2, std::string(2000, 'v')}});
    // The store already holds colour, so the last of these keys is one too many.
    for (std::size_t key = 0; key < ExampleServices::kMostKeysEach; ++key)
        alice.Send(kAccount, {{0, "Set"}, {1, fmt::format("key{}", key)}, {2, "v"}});
    alice.Send(kAccount, {{0, "Drop"}, {1, "colour"}});
    alice.Send(kAccount, {{0, "Get"}, {1, 7}});
    alice.Send(kAccount, {{0, "Get"}, {1, "k"}});
    EXPECT_THAT(alice.Errors(), ElementsAre(ECode::InputError, ECode::InputError, ECode::InputError));
    const auto answers = alice.Take<std::string>(kAccount, 1);
    // One OK less than the bound from the loop, and the empty answer to the last Get, make up the
    // number. That answer is empty because the long value for k was never stored.
    ASSERT_THAT(answers, SizeIs(ExampleServices::kMostKeysEach));
    EXPECT_EQ(answers.back(), "");
}

TEST_F(LocalGame, AGroupHearsItsMembersAndForgetsThoseWhoGo) {
    Open({});
    Client alice = NewClient(), bob = NewClient(), carol = NewClient();
    // Nobody has joined yet, and a broadcast without a group is an error.
    alice.Send(kGroup, {{0, "Broadcast"}, {1, "anyone?"}});
    EXPECT_THAT(alice.Errors(), ElementsAre(ECode::InputError));
    alice.Send(kGroup, {{0, "Join"}, {1, "den"}});
    bob.Send(kGroup, {{0, "Join"}, {1, "den"}});
    carol.Send(kGroup, {{0, "Join"}, {1, "porch"}});
    carol.Send(kGroup, {{0, "Join"}, {1, std::string(65, 'x')}});
    EXPECT_THAT(carol.Errors(), ElementsAre(ECode::InputError));

    alice.Send(kGroup, {{0, "GetList"}});
    const auto lists = alice.Take<std::vector<Value>>(kGroup, 1);
    ASSERT_THAT(lists, SizeIs(1));
    // Alice and Bob; Carol sits in another group.
    EXPECT_THAT(lists[0], SizeIs(2));

    alice.Send(kGroup, {{0, "Broadcast"}, {1, "hello den"}});
    // Makes sure that the server has handled the broadcast before the others look for it.
    alice.Sync();
    EXPECT_THAT(bob.Take<std::string>(kGroup, 1), ElementsAre("hello den"));
    EXPECT_THAT(carol.Take<std::string>(kGroup, 1), IsEmpty());
    EXPECT_THAT(alice.Take<std::string>(kGroup, 1), IsEmpty());

    bob.Hangup();
    // The server notices a dropped link only after a while, so the list is asked for anew at each
    // try and the newest answer counts.
    EXPECT_TRUE(Eventually([&] {
        alice.Send(kGroup, {{0, "GetList"}});
        const auto now = alice.Take<std::vector<Value>>(kGroup, 1);
        return !now.empty() && now.back().size() == 1;
    }));
    alice.Send(kGroup, {{0, "Exit"}});
    alice.Send(kGroup, {{0, "GetList"}});
    // Without a group the list is empty, whereas a broadcast is refused.
    EXPECT_THAT(alice.Take<std::vector<Value>>(kGroup, 1), ElementsAre(IsEmpty()));
}

TEST_F(LocalGame, ANumberedQuestionForTheRoomsIsAnsweredWithTheOpenRooms) {
    using Orvel::ReqResPattern::Request;
    Open({});
    Client client = NewClient();
    client.Send(EOperationCode::ReqResTask, Request{.ServiceCode = 0, .Number = 4, .Body = ""}.ToPayload());
    // No service has this code. The refusal comes as an ordinary answer with its number, so that
    // the asker can match it, and not as an error packet.
    client.Send(EOperationCode::ReqResTask, Request{.ServiceCode = 9, .Number = 5, .Body = ""}.ToPayload());
    const auto answers = client.Take<std::string>(EOperationCode::ReqResTask, 1);
    EXPECT_THAT(client.Errors(), IsEmpty());
    ASSERT_THAT(answers, SizeIs(2));
    const Json rooms = ParseJson(answers[0]);
    EXPECT_EQ(rooms["Number"], 4);
    EXPECT_EQ(rooms["ReturnCode"], 1) << "Ok";
    // The body is written out again as text to be read as typed rooms.
    EXPECT_EQ(FromJson<std::vector<RoomPacket>>(DumpJson(rooms["Body"])).size(), 11u);
    const Json unknown = ParseJson(answers[1]);
    EXPECT_EQ(unknown["Number"], 5);
    EXPECT_EQ(unknown["ReturnCode"], 4) << "NoService";
}

} // namespace
} // namespace Vyperon::LocalServers
