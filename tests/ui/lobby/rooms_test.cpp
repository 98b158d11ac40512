// The game beside another player on a socket of its own, in the rooms of the local game server.
#include "foundation/math/exmath_engine.h"
#include "local_servers/accounts/account_upkeep.h"
#include "match/world/snake_manager.h"
#include "network/gameserver/game_server.h"
#include "network/gameserver/network.h"
#include "tests/local_servers/game_client.h"
#include "tests/support/lobby_steps.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/server_message.h"
#include "ui/lobby/connected_user.h"
#include "ui/lobby/lobby_lumora_watting_room.h"
#include "ui/lobby/lobby_price_room.h"
#include "ui/lobby/lobby_support.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {
namespace {

using LocalServers::Client;
using Players = std::vector<VyperPacket::PlayerPacket>;

// The kind of room that the other players ask for. TwoPlayersMeetInOneRoomAndSeeEachOtherMove
// relies on the game's own quick join leading to a room of the same kind.
constexpr LocalServers::RoomKind kStandard{VyperPacket::ERoomType::Standard, 100};

class RoomsTest : public GameTest {
protected:
    explicit RoomsTest(LocalServers::Options options = {}) : GameTest(std::move(options)) {
        // Rival needs the tables to create accounts.
        tables_.LoadShipped();
        StartGame();
    }

    // A new account's, unless it is given the token of one.
    Client Rival(std::string token = "") {
        // Stays at its default when a token is handed in, so NameOf suits only a client whose
        // account was created here.
        LocalServers::AccountId id{};
        if (token.empty()) {
            // Account and token come out of one transaction. The account is a reference into the
            // store, so the pair carries copies of what is needed outside.
            std::tie(id, token) = servers.Accounts().Transact([&](LocalServers::Transaction& transaction) {
                const LocalServers::StoredAccount& account = LocalServers::CreatePlayer(transaction, tables_);
                return std::pair(account.id, transaction.IssueToken(account.id));
            });
        }
        // The client connects with the same key as the game, to the same server.
        return Client(servers.Game(), id, token, Settings::Current().ConnectionKey);
    }

    // Reads the name from the server's accounts, since a rival's name is given to it when its
    // account is created and not chosen by the test.
    std::string NameOf(const Client& client) {
        return servers.Accounts().Transact(
            [&](LocalServers::Transaction& transaction) { return transaction.Get(client.account).Info.Name; });
    }

    static void OpenPriceRoom() {
        LobbySteps::EnterLobby("Noodles");
        LobbySteps::Tap("Lobby_Self/start");
        WaitForWindow(UITheme_EWindow::Lobby_PriceRoom);
    }

    // The refusal is an error packet; once its message is closed the player is in the room list again.
    static void ExpectRefusal(const std::string& code) {
        Ui::Settle();
        WaitForWindow(UITheme_EWindow::Server_Message);
        EXPECT_EQ(Ui::TextOf("Server_Message/code"), "Code: " + code);
        EXPECT_FALSE(CommonTheme::Common_Loading().IsShowClock) << "the busy clock";
        // The request to join must be withdrawn along with the clock, not merely covered by the
        // message.
        EXPECT_FALSE(LobbyClient().NeedJoinWaittingRoom);
        LobbySteps::Tap("Server_Message/first");
        // Reachable is more than shown: the closed message no longer lies over the list.
        EXPECT_TRUE(Ui::IsReachable("Lobby_PriceRoom/quickJoin"));
    }

private:
    TableSet tables_;
};

// Covers the whole way of two players: seats in the waiting room, the loading of the arena, and
// movement in both directions. The game is checked for the rival's snake, and the rival's
// connection for the game's snake.
TEST_F(RoomsTest, TwoPlayersMeetInOneRoomAndSeeEachOtherMove) {
    OpenPriceRoom();
    LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
    WaitForWindow(UITheme_EWindow::Lobby_WattingRoom);
    Client rival = Rival();
    rival.QuickJoin(kStandard);
    WaitUntil("the rival's seat", [&] { return Ui::IsShown("=" + NameOf(rival)); });
    // Each string contains the empty one, so an empty token would make the check below fail for
    // each logged line and hide the real cause.
    ASSERT_FALSE(UserCredential::AccessToken.empty());
    for (const std::string& line : log.Lines())
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(UserCredential::AccessToken))) << "the join is not logged";
    const Players players = Client::Last(rival.Lobby<Players>());
    // Exactly one entry, as the rival is told: the player is neither missing nor seated twice.
    EXPECT_EQ(std::ranges::count(players, "Noodles", &VyperPacket::PlayerPacket::Name), 1);

    // No game runs behind the rival, so the test plays its half of the loading. It takes its slot
    // from the arena packet with code 1, reports 100 percent, waits for code 2, and then says that
    // it is ready. The slot stays empty until the first of these arrives, and the lines below
    // dereference it.
    std::optional<int> rivalSlot;
    WaitUntil("the rival's arena", [&] {
        for (const auto& arena : rival.Take<VyperPacket::EnterArenaPacket>(EOperationCode::ToArena, 1))
            rivalSlot = arena.Slot;
        return rivalSlot.has_value();
    });
    rival.Send(EOperationCode::ToArena, {{EClientToArenaCode::LoadingPercent, std::uint8_t{100}}});
    WaitUntil("the rival's start", [&] { return !rival.Take<Bytes>(EOperationCode::ToArena, 2).empty(); });
    rival.Send(EOperationCode::ToArena, {{EClientToArenaCode::Ready, 0}});
    // Both snakes must exist before the positions below are read through their pointers, and the
    // stick must be free to take the press.
    WaitUntil("the start", [&] {
        return DudavIzaveSnakeManager::gSnake && DudavIzaveSnakeManager::GetDudavIzaveByID(*rivalSlot) &&
               Ui::IsReachable("Joystick");
    });

    // Newborns hold still for two seconds.
    const auto rivalSeen = [&] { return DudavIzaveSnakeManager::GetDudavIzaveByID(*rivalSlot)->currentPosition(); };
    // Both starting points are noted before either snake is steered, so the distances below
    // measure the movement from here on.
    const Vec3 rivalStart = rivalSeen(), ownStart = DudavIzaveSnakeManager::gSnake->currentPosition();
    rival.Command(ClientGameCode::DIRECTION, std::uint8_t{0});
    // The finger stays down during the run and is lifted only after the measurements, so the
    // player goes on steering throughout.
    Ui::Press({400, 400});
    Ui::MoveTo({300, 400});
    // Up to two of the four seconds may pass with the snakes holding still, which leaves about two
    // for covering a distance of more than 2.
    engine.Run(4);
    EXPECT_GT(glm::distance(rivalSeen(), rivalStart), 2) << "the rival, as the game shows it";
    // The packet has the position in the network's form, so it is converted with ToEngine before
    // it is compared with a position from the scene.
    const VyperPacket::GamerPacket own = rival.Sees(LobbyClient().SoltId);
    EXPECT_GT(glm::distance(ExMath_Engine::ToEngine(own.HeadPos), ownStart), 2) << "the player, as the rival is told";
    Ui::Release({300, 400});
}

TEST_F(RoomsTest, APlayerWhoseAccountIsTakenElsewhereIsToldAndTheGameEnds) {
    OpenPriceRoom();
    LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
    WaitForWindow(UITheme_EWindow::Lobby_WattingRoom);
    // With the game's own token the second client signs in as the same account, on a connection of
    // its own.
    Client elsewhere = Rival(UserCredential::AccessToken);
    elsewhere.QuickJoin(kStandard);
    WaitForWindow(UITheme_EWindow::Common_ShowMessage);
    EXPECT_EQ(Ui::TextOf("Common_ShowMessage/message"), GetText("Server_Message_027"));
    LobbySteps::Tap("Common_ShowMessage/confirm");
    // The game asks the engine to quit; the test sees the request and not the end of the process.
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
}

TEST_F(RoomsTest, TheStartButtonLeadsToDiamondRoomsAndOnlyToThoseThatAreListed) {
    LobbySteps::EnterLobby("Noodles");
    // Both values are set wrong on purpose. The start button has to put the room type back to
    // Standard and also get the registration done before the room list opens.
    UIWorld::JoinRoomType = UIWorld::EJoinRoomType::Lumora;
    LobbyClient().IsRegisterSucc = false;
    LobbySteps::Tap("Lobby_Self/start");
    WaitForWindow(UITheme_EWindow::Lobby_PriceRoom);
    EXPECT_TRUE(UIWorld::JoinRoomType == UIWorld::EJoinRoomType::Standard) << "set before the registration";
    // The preselected price is the first in the list for standard rooms.
    EXPECT_EQ(UIWorld::Lobby_JoinRoomPrice, LobbyClient().RoomTagPrice.at(VyperPacket::ERoomType::Standard).at(0));

    // Halts the server's clock, so that no real room list replaces the one that is handed in
    // below.
    serverClock.speed = 0;
    // After this list, with its single room, the window is expected to have no price and no name
    // left to offer. The quick join below must then do nothing.
    LobbyClient().RecvPacket({{0, "Rooms"}, {1, Server::Lobby::Rooms{{2, 1, 10}}}, {2, 0}, {3, 0}});
    engine.Run(2);
    const Lobby_PriceRoom& window = UIWorld::UITheme_LobbyScene()->Lobby_PriceRoom();
    EXPECT_EQ(*window.Price01, "");
    EXPECT_EQ(*window.PriceName, "");
    LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
    EXPECT_FALSE(LobbyClient().NeedJoinWaittingRoom) << "no join without a price";
}

// What another player sends is shown as it is, where it belongs, or not at all.
TEST_F(RoomsTest, APartnerRoomTakesOddListsAndStrayEmoticons) {
    LobbySteps::EnterLobby("Noodles");
    LobbySteps::Tap("mode2");
    LobbySteps::Tap("Lobby_Self/start");
    LobbySteps::Tap("room0/quickJoin");
    WaitForWindow(UITheme_EWindow::Lobby_LumoraWattingRoom);
    // More than three names make sure that the second enemy seat, read below, is taken.
    WaitUntil("other players", [] { return LobbyClient().PlayerNameList.size() > 3; });
    serverClock.speed = 0;
    const Lobby_LumoraWattingRoom& room = UIWorld::UITheme_WaittingRoomScene()->Lobby_LumoraWattingRoom();
    // Slot and emoticon are noted while the seat is still filled. The list below takes that player
    // away, which turns leftSlot into the slot of someone who is gone.
    const int leftSlot = room.ItemEnemy[1].SlotID;
    const std::string smile = room.ItemExpression[0].AnimIdleName;
    // Hands the packet straight to the lobby client, as if the server had sent it, and lets the
    // windows catch up before the next check.
    const auto arrive = [](Payload payload) {
        LobbyClient().RecvPacket(payload);
        Ui::Settle();
    };

    arrive({{0, "AllPeers"}, {1, PlayerList{{4, "S001", "<b>Stranger</b>"}}}, {2, 0}, {3, 17}});
    EXPECT_EQ(room.ItemPlayerMe.Count(), 0) << "a list without the own name";
    // The list names one stranger, yet two seats remain; the second one is empty.
    ASSERT_EQ(room.ItemEnemy.Count(), 2);
    EXPECT_EQ(Ui::TextOf("seat0/caption"), "<b>Stranger</b>");
    EXPECT_FALSE(std::isnan(*room.TimePer));

    // Each pair has one thing wrong. Slot 4 is seated but the emoticon is unknown; leftSlot and 9
    // come with a good emoticon but are not in the list that was just received.
    for (const auto& [slot, emoticon] : {std::pair(4, std::string("NoSuchOne")), {leftSlot, smile}, {9, smile}})
        arrive({{0, 120}, {1, std::vector<Value>{slot, emoticon}}});
    EXPECT_FALSE(Ui::IsShown("EmoticonPlace/Emoticon")) << "an unknown emoticon, an empty seat, an unknown slot";
    // The same kind of packet with both parts right. It shows that the three before were turned
    // down for their contents and not for their form.
    arrive({{0, 120}, {1, std::vector<Value>{4, smile}}});
    EXPECT_TRUE(Ui::IsShown("seat0/EmoticonPlace/Emoticon"));
}

TEST_F(RoomsTest, AJoinThatTheAccountCannotPayIsRefused) {
    OpenPriceRoom();
    // Lowers the diamonds in the server's store and not in the game's copy of the account, so that
    // the refusal comes from the server.
    servers.Accounts().Transact([&](LocalServers::Transaction& transaction) {
        transaction.Named(Account::Current().Info.Name).Info.Diamond_BigInt = 10;
    });
    LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
    ExpectRefusal("InputError_LackDiamond");
    // The partner rooms take rubies.
    LobbySteps::Tap("Lobby_PriceRoom/close");
    LobbySteps::Tap("mode2");
    LobbySteps::Tap("Lobby_Self/start");
    // The same account gets into a partner room, which shows that the earlier refusal has not
    // blocked further joins.
    LobbySteps::Tap("room0/quickJoin");
    WaitForWindow(UITheme_EWindow::Lobby_LumoraWattingRoom);
    TakeErrors();
}

// Room lists go on arriving every second, and must not keep the join's watchdog at bay.
TEST_F(RoomsTest, AJoinWithoutAnswerTimesOut) {
    OpenPriceRoom();
    // Starts the watchdog directly, without sending a join, so that no answer can come to stop it.
    UIWorld::UITheme_ConnectedUser()->StartCheckJoinRoom();
    WaitForWindow(UITheme_EWindow::Server_Message);
    EXPECT_EQ(Ui::TextOf("Server_Message/code"), "Code: 156");
    EXPECT_FALSE(UIWorld::UITheme_LobbyScene()->Lobby_PriceRoom().IsOpen);
    LobbySteps::Tap("Server_Message/first");
    // Closing the message leads to a fresh registration, after which a game can be started again.
    WaitUntil("the new registration", [] { return LobbyClient().IsCanStartGame(); });
}

// A count-down of 60 seconds keeps the match from starting while a test is still busy with the
// lost connection in the waiting room.
class LongWaitRoomsTest : public RoomsTest {
protected:
    LongWaitRoomsTest() : RoomsTest({.countDownSeconds = 60}) {}
    // As the transport drops a link that the server no longer answers.
    static void LoseTheGameServer() { World::GameServer()->_Network->CloseConnect(); }
};

TEST_F(LongWaitRoomsTest, AWaitingRoomThatLosesTheGameServerSaysSoAndLeadsBackToAWorkingLobby) {
    OpenPriceRoom();
    LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
    WaitForWindow(UITheme_EWindow::Lobby_WattingRoom);
    LoseTheGameServer();
    // The exit needs an answer from the server that is gone. The busy clock therefore stands until
    // the wait is given up with code 152, and must go down with it.
    LobbySteps::Tap("Lobby_WattingRoom/exit");
    EXPECT_TRUE(CommonTheme::Common_Loading().IsShowClock);
    WaitForWindow(UITheme_EWindow::Server_Message);
    EXPECT_EQ(Ui::TextOf("Server_Message/code"), "Code: 152");
    EXPECT_FALSE(CommonTheme::Common_Loading().IsShowClock) << "the busy clock";
    LobbySteps::Tap("Server_Message/first");
    WaitForWindow(UITheme_EWindow::Lobby_Self);
    // The message leads to the main lobby view, and the connection is then made anew without a
    // further tap.
    WaitUntil("the new registration", [] { return LobbyClient().IsCanStartGame(); });

    // The start button also finds its way to a server that has come back.
    LoseTheGameServer();
    engine.Run(1);
    // This time no message stands in between: the tap alone has to bring back the connection and
    // open the room list.
    LobbySteps::Tap("Lobby_Self/start");
    WaitForWindow(UITheme_EWindow::Lobby_PriceRoom);
    TakeErrors();
}

// With room for one, a single rival fills a room.
class FullRoomsTest : public RoomsTest {
protected:
    FullRoomsTest() : RoomsTest({.roomCapacity = 1}) {}
};

TEST_F(FullRoomsTest, AFullRoomIsRefusedAndAnotherOneTaken) {
    Client rival = Rival();
    // The rival joins before the list is opened, so its full room is there to be tapped as the
    // first entry.
    rival.QuickJoin(kStandard);
    OpenPriceRoom();
    WaitUntil("the rival's room", [] { return Ui::IsShown("join0"); });
    LobbySteps::Tap("join0");
    ExpectRefusal("NoAvailableSlot");
    // Quick join leaves the choice of room to the server, which has to find one other than the
    // full one.
    LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
    WaitForWindow(UITheme_EWindow::Lobby_WattingRoom);
    TakeErrors();
}

} // namespace
} // namespace Vyperon
