/*
 * Exercises the example network client against the game's local server: the account service that
 * stores values by key, the group service that lists members and carries broadcasts, and the panel
 * that offers both. Requests put a callback in a queue for their kind, and replies take callbacks
 * from it in order, so tests collect answers in vectors and wait for the expected number. Some
 * tests skip the server and hand replies straight to ServerCallback. The last scene test checks
 * the room list logged by another demo.
 */
#include "devtools/network_demos/orvel_example.h"
#include "devtools/network_demos/req_res_test.h"
#include "tests/support/game_test.h"
#include "tests/support/lobby_steps.h"

namespace Vyperon {
namespace {

using namespace Orvel::Example;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

class NetworkExampleTest : public GameTest {
protected:
    NetworkExampleTest() {
        Scenes::Load("Scene_NetworkExample");
        WaitUntil("the example's connection", [] {
            const Main* example = Scenes::FindOfType<Main>();
            // The component may not exist yet in the first frames, so it is tested before its
            // connection is read.
            return example && example->connecter->IsConnect;
        });
    }

    static Main& Example() { return *Scenes::FindOfType<Main>(); }
    static AccountCallBackHandler& Account() { return *Example()._AccountCallBack; }
    static GroupCallBackHandler& Group() { return *Example()._GroupCallBackHandler; }

    // The callback keeps a reference to the vector, so the vector must outlive any reply still on
    // its way. Tests therefore wait for outstanding answers before their locals go.
    std::function<void(const std::string&)> Into(Texts& answers) {
        return [&answers](const std::string& answer) { answers.push_back(answer); };
    }
};

TEST_F(NetworkExampleTest, TheAccountServiceAnswersInTheOrderOfEachKind) {
    EXPECT_TRUE(log.Contains("Connected!"));
    EXPECT_EQ(Settings::Current().DeveloperServerPort, servers.Game().Port());
    Texts gets, sets;
    // Asked before the value is set, so the first answer is empty and the second is teal. Gets and
    // sets are collected apart, because order is checked within one kind.
    Account().Get("colour", Into(gets));
    Account().Set("colour", "teal", Into(sets));
    Account().Get("colour", Into(gets));
    WaitUntil("the answers", [&] { return gets.size() == 2 && sets.size() == 1; });
    EXPECT_THAT(gets, ElementsAre("", "teal"));
    EXPECT_THAT(sets, ElementsAre("OK"));

    // The limits hold for the key and for key and value together.
    Account().Get(std::string(2000, 'k'), Into(gets));
    Account().Set(std::string(1000, 'k'), std::string(1000, 'v'), Into(sets));
    EXPECT_THAT([&] { Account().Get(std::string(2001, 'k'), Into(gets)); },
                testing::ThrowsMessage<std::length_error>(testing::HasSubstr("現在的長度是 : 2001")));
    EXPECT_THAT([&] { Account().Set("key", std::string(1998, 'v'), Into(sets)); },
                testing::ThrowsMessage<std::length_error>(testing::HasSubstr("現在的長度是 : 2001")));
    // Only the accepted get is waiting: the refused one threw without leaving a callback behind,
    // which would otherwise have taken the answer to a later request.
    EXPECT_THAT(Account().GetActions, SizeIs(1));
    WaitUntil("the answers", [&] { return gets.size() == 3 && sets.size() == 2; });
}

TEST_F(NetworkExampleTest, ItsPanelWorksTheServices) {
    EXPECT_TRUE(Ui::IsShown("=Connected to the developer server"));
    Ui::Click("=Set colour teal");
    WaitUntil("the answer to the set", [] { return Ui::IsShown("=Set: OK"); });
    Ui::Click("=Get colour");
    WaitUntil("the answer to the get", [] { return Ui::IsShown("=Get: teal"); });
    Ui::Click("=Join den");
    Ui::Click("=List members");
    WaitUntil("the list of one member", [] {
        const UiReport report = Ui::Look();
        // The prefix is 9 characters long, so a longer text without a comma holds exactly one
        // member.
        return std::ranges::any_of(report.Items, [](const ShownItem& item) {
            return item.Text.starts_with("Members: ") && item.Text.find(',') == std::string::npos &&
                   item.Text.size() > 9;
        });
    });
}

TEST_F(NetworkExampleTest, RepliesWithoutAWaitingCallbackOrOfAnUnknownKindAreDropped) {
    Texts gets;
    Account().GetActions.push_back(Into(gets));
    // A reply to a set must not use up the callback that waits for a get. In the same way the
    // second get reply below finds the queue empty and is dropped.
    Account().ServerCallback({{0, "Set"}, {1, "OK"}});
    EXPECT_THAT(gets, IsEmpty());
    Account().ServerCallback({{0, "Get"}, {1, "first"}});
    Account().ServerCallback({{0, "Get"}, {1, "second"}});
    EXPECT_THAT(gets, ElementsAre("first"));
    Account().ServerCallback({{0, "Forget"}});
    EXPECT_TRUE(log.Contains("AccountCallBackHandler.ServerCallBack code u=is wrong."));

    std::vector<Texts> lists;
    Group().GetListActions.push_back([&](const Texts& list) { lists.push_back(list); });
    // One callback waits and two malformed replies come, one without a list and one whose list
    // begins with a number. The result must be a single call with an empty list.
    Group().ServerCallback({{0, "GetList"}});
    Group().ServerCallback({{0, "GetList"}, {1, std::vector<Value>{3, "x"}}});
    EXPECT_THAT(lists, ElementsAre(IsEmpty()));
    // No BroadcastAction has been set on this handler, so the text is dropped without an error.
    Group().ServerCallback({{0, "Broadcast"}, {1, "unheard"}});
    Group().ServerCallback({{0, "Shout"}});
    EXPECT_TRUE(log.Contains("GroupCallBackHandler.ServerCallBack code u=is wrong."));
}

TEST_F(NetworkExampleTest, AGroupListsItsMembersAndCarriesTheirWords) {
    // A second connection of the same kind, as another developer's example.
    SceneObject& other = SceneObject::Create("Other");
    auto& connecter = other.Add<OrvelConnecter>();
    auto otherGroup = std::make_shared<GroupCallBackHandler>(12);
    connecter.InitAndConnect({"127.0.0.1", servers.Game().Port()}, Orvel::NetworkProtocol::RUDP, [] {});
    // The code matches the one the handler was made with, and it is how the connection finds the
    // handler for a reply.
    connecter.AddCallBackHandler(12, otherGroup);
    WaitUntil("the second connection", [&] { return connecter.IsConnect; });

    Texts heard;
    otherGroup->BroadcastAction = [&](const std::string& text) { heard.push_back(text); };
    Group().Join("den");
    otherGroup->Join("den");
    // The two connections are not ordered with each other: ask until the server has seen both.
    std::vector<Texts> lists;
    // Sends a new request only when none is waiting, so polling on each frame does not flood the
    // server. The newest list decides, so an older answer with another count just leads to another
    // request.
    const auto listHas = [&](std::size_t members) {
        if (Group().GetListActions.empty())
            Group().GetList([&](const Texts& list) { lists.push_back(list); });
        return !lists.empty() && lists.back().size() == members;
    };
    WaitUntil("a list of both members", [&] { return listHas(2); });

    Group().Broadcast("hello den");
    WaitUntil("the broadcast", [&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("hello den"));

    otherGroup->Exit();
    WaitUntil("a list without the other member", [&] { return listHas(1); });
}

class OrvelConnecterTest : public EngineTest {};

TEST_F(OrvelConnecterTest, RefusesAnAddressThatIsNoIpv4TextBeforeConnecting) {
    auto& connecter = SceneObject::Create("Example").Add<OrvelConnecter>();
    // EngineTest is enough here because the address is refused before any connection is tried.
    // SystemHandler stays null, and the two calls below must cope with that.
    EXPECT_THROW(connecter.InitAndConnect({"example.com", 30100}, Orvel::NetworkProtocol::RUDP, [] {}),
                 std::invalid_argument);
    EXPECT_FALSE(connecter.SystemHandler);
    // Without a connection these do nothing.
    connecter.AddCallBackHandler(11, std::make_shared<AccountCallBackHandler>(11));
    connecter.ClearCallBackHandler(11);
}

class ReqResTestSceneTest : public GameTest {};

TEST_F(ReqResTestSceneTest, TheTestButtonLogsTheGameServersOpenRooms) {
    StartGame();
    // The player enters the lobby before the demo scene is loaded, so the button is pressed from a
    // session that is already there.
    LobbySteps::EnterLobby("Noodles");
    Scenes::Load("Scene_ReqResTest");
    Ui::Settle();
    Ui::Click("=Test");
    WaitUntil("the rooms", [&] { return log.Contains("MaxPlayerCount"); });
    const auto lines = log.Lines();
    // A lower bound, so further rooms do not break the test. Each line that mentions a price
    // counts once.
    EXPECT_GE(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("Price: ") != std::string::npos; }),
        11);
}

} // namespace
} // namespace Vyperon
