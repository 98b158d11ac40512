// The client's side of the game server, against a scripted link.
#include "app/component_types.h"
#include "engine/scene/template.h"
#include "network/framework/system_handler.h"
#include "network/gameserver/error_receiver.h"
#include "network/gameserver/game_server.h"
#include "network/gameserver/key_receivers.h"
#include "tests/network/network_support.h"
#include "tests/support/engine_test.h"
#include "userserver/account/account.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {
namespace {

using namespace VyperPacket;
using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Stands for every view and receiver, and notes what it is told.
struct Witness final : Component, ILobbyRecver, IWebRoomRecver, IErrorView, IPacketReceiver {
    void RegisterResutlt(bool) override { Note("registered"); }
    // The room counts and the waiting countdown are taken without a note, so they do not show up
    // in the exact lists that the tests compare.
    void OnWaitPlayerCountChange(int) override {}
    void OnBattlePlayerCountChange(int) override {}
    void OnOnlinePlayerNumsChange(int nums) override { Note("online {}", nums); }
    void JoinRoomSucc(const std::string& id, const PlayerList&, int time) override { Note("joined {} {}", id, time); }
    void JoinRoomRefused() override { Note("refused"); }
    void Kick() override { Note("kick"); }
    void AddPlayerList(const PlayerList& list) override { Note("{} players", list.size()); }
    void LeaveRoom() override { Note("left"); }
    void OnEmoticon(int slot, const std::string& id) override { Note("emoticon {} {}", slot, id); }
    void OnCountDown(int) override {}
    void OnReadyMode() override { Note("locked"); }
    void OnEnterGameRoom() override { Note("enter"); }
    void ShowConnectFail(const std::string& code) override { Note("fail {}", code); }
    void ShowSynchronizeFail(const std::string& code) override { Note("back {}", code); }
    // Get throws when key 20 is absent. One test relies on this to have a receiver that fails in
    // the middle of a packet.
    void GamePacketReceive(const Payload& packet) override { Note("clock {}", packet.Get<int>(20)); }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    Calls calls;
};

// Builds the client's network objects from their templates, puts the witness in place of the views
// and connects them to a scripted link. Tests push packets in through Arrive and read what went
// out from link.
struct GameServerLink : EngineTest {
    GameServerLink() {
        RegisterComponentTypes(engine.Components());
        Instantiate(Template("System"));
        root = Instantiate(Template("GameServer")).Get<GameServer>();
        lobby = root->_Lobby;
        witness = &SceneObject::Create("Witness").Add<Witness>();
        root->_UICallbackTrigger->SetLobbyRecver(witness);
        root->_UICallbackTrigger->SetRoomRecver(witness);
        // The two events bracket a command, so isBusy staying true means that a command was begun
        // and not ended.
        World::GameSystemEvents()->OnPreCommand.Add(&listener, [this] { isBusy = true; });
        World::GameSystemEvents()->OnPostCommand.Add(&listener, [this] { isBusy = false; });
        Account::mAccount = std::make_shared<Account>();
        // The waiting room finds the player's own entry by this name.
        Account::mAccount->Info.Name = "Me";
        engine.Run(0.1);
        Connect();
    }
    // Quits while the members of this fixture still exist, ahead of the base class taking the
    // engine down.
    ~GameServerLink() override { engine.NotifyQuit(); }

    void Connect() {
        // The connection owns the transport; link is a bare pointer for looking into it. A later
        // call points it at a new transport, whose list of sent messages starts empty.
        link = new Orvel::ScriptedTransport;
        root->_Network->Init(std::make_shared<Orvel::Connect>("127.0.0.1", 9, std::unique_ptr<Orvel::INetwork>(link)));
        // The lobby is subscribed after Init and before completion is raised, so that it already
        // listens when the connection comes up.
        root->_Network->LobbyHandler->RecvPacket.Add(lobby, &Server::Lobby::RecvPacket);
        link->CompleteConnect.Raise();
    }

    // What the witness is told when this packet arrives.
    Calls Arrive(ByteCode code, Payload payload) {
        // The transport just queues the frame; it is handled during the engine run that follows.
        // Taking the calls out with exchange leaves the list empty, so each result covers one
        // packet.
        link->Arrive(code, std::move(payload));
        engine.Run(0.1);
        return std::exchange(witness->calls, {});
    }
    // Keys 2 and 3 are two player counts, one sent as a number and one as text. The lobby adds
    // them up: 3 + 4 gives the "online 7" seen in the tests.
    Calls Rooms(Server::Lobby::Rooms rooms) { return Arrive(7, {{0, 51}, {1, std::move(rooms)}, {2, 3}, {3, "4"}}); }
    // Here the message is chosen by name under key 0 where others use a number. Key 2 is the time
    // and key 3 the room, which gives "joined 17 9".
    Calls Peers(PlayerList players) { return Arrive(7, {{0, "AllPeers"}, {1, std::move(players)}, {2, 9}, {3, 17}}); }
    Calls EnterArena() { return Arrive(8, {{EServerToArenaCode::EnterArena, EnterArenaPacket{.Slot = 2}}}); }

    GameServer* root;
    Server::Lobby* lobby;
    Witness* witness;
    Orvel::ScriptedTransport* link;
    bool isBusy = false;
};

TEST_F(GameServerLink, RoomListsRegisterOnceAndFeedTheCache) {
    EXPECT_THAT(Rooms({{0, 8, 100}, {0, 5, 50}, {2, 6, 50}, {0, 4, 100}}), ElementsAre("registered", "online 7"));
    EXPECT_TRUE(lobby->IsCanStartGame());
    // Two standard rooms cost 100 and one costs 50, and they arrived with 100 first: prices are
    // kept once each and in rising order.
    EXPECT_THAT(lobby->RoomTagPrice[VyperPacket::ERoomType::Standard], ElementsAre(50, 100));
    // A second list does not register again, and an empty one clears the prices instead of leaving
    // the old ones.
    EXPECT_THAT(Rooms({}), ElementsAre("online 7"));
    EXPECT_THAT(lobby->RoomTagPrice, IsEmpty());

    Server::Lobby::Rooms found;
    // The answer is there as soon as the call returns, with no engine run between. It still comes
    // from the earlier list, ordered by ID: 4 before 8, though 8 arrived first.
    lobby->RequestRooms(100, VyperPacket::ERoomType::Standard, [&](const auto& rooms) { found = rooms; }, {});
    EXPECT_THAT(found, ElementsAre(testing::Field(&RoomPacket::ID, 4), testing::Field(&RoomPacket::ID, 8)));
    EXPECT_FALSE(isBusy);
}

TEST_F(GameServerLink, FollowsAWaitingRoomFromJoinToLeave) {
    lobby->JoinRoom(17);
    const PlayerList players{{0, "S001", "Other"}, {-1, "S001", "Ghost"}, {3, "S002", "Me"}};
    // The witness is handed the list as it came, with all three entries, before the lobby sorts
    // out which of them it keeps.
    EXPECT_THAT(Peers(players), ElementsAre("joined 17 9", "3 players"));
    EXPECT_EQ(link->Sent(0).Get<std::string>(7), R"({"RoomID":17,"Token":"","Name":"Me","SkinID":""})");
    EXPECT_FALSE(isBusy);
    // The slot is the one sent with the name "Me", not the entry's index, which is 2.
    EXPECT_EQ(lobby->SoltId, 3);
    // The entry with slot -1 gets no place in the name list, so two of three remain.
    EXPECT_EQ(lobby->PlayerNameList.size(), 2u);
    // The same list again is an update and not a second join.
    EXPECT_THAT(Peers(players), ElementsAre("3 players"));
    EXPECT_THAT(Arrive(7, {{0, 120}, {1, std::vector<Value>{3, "U1"}}}), ElementsAre("emoticon 3 U1"));
    EXPECT_THAT(Arrive(7, {{0, 18}}), ElementsAre("locked"));
    // A room list while in a waiting room means that the player is out of it, so "left" comes
    // first and registration is announced anew.
    EXPECT_THAT(Rooms({}), ElementsAre("left", "registered", "online 7"));
}

TEST_F(GameServerLink, MalformedMessagesChangeNothing) {
    // Leaves a join pending, so that the last check can tell whether a bad message ended it.
    lobby->QuickJoin(10, VyperPacket::ERoomType::Game1);
    // In order: no code, an unknown name, a room list without its second count, text in place of
    // players, one slot given twice, an emoticon without its ID, and an arena packet followed by a
    // text under key 2. In the last, the witness must not hear "enter" although that entry comes
    // first.
    const std::pair<int, Payload> cases[] = {
        {7, {}},
        {7, {{0, "Nonsense"}}},
        {7, {{0, 51}, {1, Server::Lobby::Rooms{{0, 1, 100}}}, {2, 0}}},
        {7, {{0, 52}, {1, "players"}, {2, 9}, {3, 17}}},
        {7, {{0, 52}, {1, PlayerList{{1, "S001", "A"}, {1, "S001", "B"}}}, {2, 9}, {3, 17}}},
        {7, {{0, 120}, {1, std::vector<Value>{3}}}},
        {8, {{1, EnterArenaPacket{}}, {2, "slots"}}},
    };
    for (const auto& [code, payload] : cases) {
        EXPECT_THAT(Arrive(code, payload), IsEmpty());
        // Exactly one error per message. Taking it also clears the way for the next case.
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    EXPECT_TRUE(lobby->NeedJoinWaittingRoom && lobby->RoomTagPrice.empty() && lobby->PlayerNameList.empty());
}

TEST_F(GameServerLink, ErrorsAreShownOnEveryConnectionAndEndAPendingJoin) {
    // The handle turns false once its object is gone, which shows that a new connection replaces
    // the handler instead of adding a second one.
    const Handle<Orvel::_System> replaced = root->_Network->SystemHandler;
    Connect();
    EXPECT_FALSE(replaced);
    lobby->JoinRoom(1);
    // Four errors in one packet, the second with broken JSON. That one is shown as 500 and does
    // not stop the two behind it. 5532 and 5530 have names, while 2031 is shown as its number. The
    // pending join is refused once, ahead of the messages.
    const Payload errors{{0, R"({"Code":5532})"}, {1, "{"}, {2, R"({"Code":5530})"}, {3, R"({"Code":2031})"}};
    EXPECT_THAT(Arrive(255, errors),
                ElementsAre("refused", "back NoJoinRoom", "fail 500", "fail JoinRoomFail", "fail 2031"));
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_FALSE(isBusy || lobby->NeedJoinWaittingRoom);
}

TEST_F(GameServerLink, AKickClosesTheLinkForGoodAndTheWatchdogFiresOnce) {
    int alarms = 0;
    World::GameSystemEvents()->OnDisconnect.Add(&listener, [&](const std::string&) { ++alarms; });
    EXPECT_THAT(Arrive(7, {{0, 101}}), ElementsAre("kick"));
    EXPECT_FALSE(root->_Network->SystemHandler);
    // Gaining focus is what normally makes the client reconnect; after a kick it must not bring
    // the link back.
    engine.NotifyFocus(true);
    engine.Run(29);
    EXPECT_EQ(alarms, 0);
    // The alarm has to come within these 70 seconds and must not repeat in them.
    engine.Run(70);
    EXPECT_EQ(alarms, 1);
}

TEST_F(GameServerLink, SaysReadyOnlyWhenBuiltAndAsked) {
    EXPECT_THAT(EnterArena(), ElementsAre("enter"));
    EXPECT_EQ(root->SelfSlot(), 2);
    // Loading is limited to 100, which is what is found in the sent message below.
    root->_Network->ToArenaHandler->SendLoading(150);
    // SendReady is a routine that waits for the server's StartReady. After a second of running,
    // the loading message is still all that was sent.
    witness->StartRoutine(root->_Network->ToArenaHandler->SendReady());
    engine.Run(1);
    ASSERT_EQ(link->sent.size(), 1u);
    // A code without a name stops nothing.
    Arrive(8, {{16, "news"}, {EServerToArenaCode::StartReady, nullptr}});
    EXPECT_EQ(link->Sent(0).Get<std::uint8_t>(EClientToArenaCode::LoadingPercent), 100);
    EXPECT_EQ(link->Sent(1).Get<int>(EClientToArenaCode::Ready), 0);
}

TEST_F(GameServerLink, SteersOnlyOnChangeAndAnewInEachMatch) {
    GameProcess& process = *root->_GameProcess;
    process.Leave();
    EnterArena();
    // Angles are compared as steps of 11.25 degrees. 0 gives step 0 and is sent; 5.6 is 0.498
    // steps, also 0, and is not. Then come the rebirth and 90 degrees, which is step 8.
    process.SendInput(0.0f);
    process.SendInput(5.6f);
    process.Rebirth(GameProcess::ERebirth::Ticket);
    process.SendInput(90.0f);
    // Entering an arena forgets the last step, so the same 90 degrees goes out again as the fourth
    // message.
    EnterArena();
    process.SendInput(90.0f);
    engine.Run(0.2);
    ASSERT_EQ(link->sent.size(), 4u);
    EXPECT_EQ(link->Sent(1).Get<std::uint8_t>(0), ClientGameCode::Rebirth);
    EXPECT_EQ(link->Sent(1).Get<int>(1), 1);
    EXPECT_EQ(link->Sent(3).Get<std::uint8_t>(1), 8);
}

TEST_F(GameServerLink, FeedsReceiversThenTheHubInItsFixedOrder) {
    auto& detector = witness->Object().Add<PacketLoseDetector>();
    GameServerEvents& hub = *World::GameServerEvents();
    hub.onReceiveCountDown.Add(&listener, [&](int) { witness->Note("count-down"); });
    hub.onReceiveEnvironment.Add(&listener, [&](const auto& world) { witness->Note("boundary {}", world.Boundary); });
    hub.OnGameResult.Add(&listener, [&](const auto&) { witness->Note("result"); });
    EnterArena();
    // Until SetHandler is called, the receivers are passed over and just the hub is fed, so no
    // "clock 9" appears.
    EXPECT_THAT(Arrive(10, {{20, 9}}), ElementsAre("count-down"));

    root->_PacketReceiver->SetHandler();
    // The hub follows its own order and not that of the keys: the result is last in the packet but
    // raised first. Key 4 may be a bare number, as here, or a whole packet, as below.
    EXPECT_THAT(Arrive(10, {{10, 1}, {20, 8}, {4, 25.5f}, {255, GameResultPacket{}}}),
                ElementsAre("clock 8", "result", "boundary 25.5", "count-down"));
    // Without key 20 the witness throws. The error names it, and the hub still gets its turn.
    EXPECT_THAT(Arrive(10, {{10, 4}, {4, EnvironmentPacket{7.5f}}}), ElementsAre("boundary 7.5"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("In Witness")));
    // Key 10 numbers the packets. It went from 1 to 4, so 2 and 3 were lost.
    EXPECT_EQ(detector.LoseCount, 2);
    EXPECT_EQ(hub.GetWorld()->CountDown, 0);
}

TEST_F(GameServerLink, SceneHandlersReachTheTerrainUntilTheSceneChanges) {
    const TemporaryAssets assets{{"templates/Block.json", R"({"name": "Block"})"},
                                 {"scenes/Grid.json", R"({"objects": [{"components": [
            {"type": "TerrainTriggerHandler", "block": "Block", "gridXCount": 2, "gridYCount": 1},
            {"type": "GameLogicOperationHandler"}]}]})"}};
    // The scene is loaded twice, and the witness has to outlive both changes because the views'
    // trigger and Arrive use it.
    witness->Object().KeepAcrossScenes();
    // The second visit meets a new scene and a new connection, so handlers left over from the
    // first would show up as a block that does not fall.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load("Grid");
        engine.Run(0.1);
        EXPECT_EQ(Scenes::Find("Block")->Position(), Vec3(-5, -0.7f, -5));
        Arrive(10, {{22, TerrainTriggerPacket{0, ETerrainTrigger::Fall}}});
        // Two blocks stand 5 apart. Once block 0 has fallen, the search by name finds its
        // neighbour at x = 0.
        EXPECT_EQ(Scenes::Find("Block")->Position(), Vec3(0, -0.7f, -5));
        Connect();
    }
}

TEST_F(GameServerLink, ABotPlaysFromTheArenaUntilTheResult) {
    struct Bot final : IBotProxy {
        void GameStart(const Account&, int, BotEvents bot) override { bot.output.UseItem(); }
        void GameUpdate(TimeSpan time) override { seconds += time.TotalSeconds(); }
        void Reset() override { seconds = 0; }
        // Starts at -1, so that a bot which is not reset before its first update ends a whole
        // second short.
        double seconds = -1;
    };
    struct Host final : SceneBotProxy {
        std::shared_ptr<IBotProxy> GetBotProxy() override { return bot; }
        std::shared_ptr<Bot> bot = std::make_shared<Bot>();
    };
    auto& host = SceneObject::Create("Host").Add<Host>();
    root->botProxy = &host;
    // Both the proxy and this switch are set before the arena is entered.
    root->PinchPlayer = true;
    EnterArena();
    root->_PacketReceiver->SetHandler();
    engine.Run(1);
    Arrive(10, {{20, 0}, {255, GameResultPacket{}}});
    engine.Run(1);
    // One second of running and the 0.1 in which the result arrives make 1.1. The second after
    // that must not count, or the sum would be near 2.1.
    EXPECT_NEAR(host.bot->seconds, 1.1, 0.1);
    EXPECT_EQ(link->Sent(0).Get<std::uint8_t>(0), ClientGameCode::Item);
}

} // namespace
} // namespace Vyperon
