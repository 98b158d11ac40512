// The local game server with clients on real sockets. The test steps the server's clock.
#include "engine/math/random.h"
#include "local_servers/http/user_service.h"
#include "tests/local_servers/local_game.h"

namespace Vyperon::LocalServers {
namespace {

using testing::ElementsAre;
using Rooms = std::vector<RoomPacket>;

// Plays clients against the local game server over real sockets and checks rooms, matches, money
// and links. The server's clock moves when a test advances it, and a waiting client advances it by
// 0, so seconds can be counted exactly. The usual course is to open a server with options, make
// clients, start a match, set the snakes through World, advance, and then compare the clients'
// feeds with the stored accounts. A feed gives what came since it was last read, so earlier
// packets are often read just to drop them.
TEST_F(LocalGame, ALonePlayerGetsAFullRoomAndNoRoomListWhileInIt) {
    Open({});
    Client client = NewClient();
    client.Ask(EClientLobbyCode::Register, "Me");
    const Rooms rooms = client.Lobby<Rooms>().at(0);
    EXPECT_EQ(std::ranges::count(rooms, 0, &RoomPacket::Type), 5);
    EXPECT_EQ(std::ranges::count(rooms, 2, &RoomPacket::Type), 5);

    client.Ask(EClientLobbyCode::JoinRoom, JoinRoomInput{rooms[0].ID, client.token, "Liar", "S040"});
    client.Ask(EClientLobbyCode::Register, "Me");
    client.Ask(EClientLobbyCode::Emoticon, "U09001");
    EXPECT_EQ(client.Lobby<std::vector<Value>>().at(0).at(1).ToString(), "U09001");
    server->Advance(9.2);
    EXPECT_THAT(client.Lobby<int>(2), ElementsAre(1, 8, 7, 6, 5, 4, 3, 2, 1, 0))
        << "after the room list's waiting count";
    const Players players = Client::Last(client.Lobby<Players>());
    ASSERT_EQ(players.size(), 8u);
    EXPECT_EQ(players[0].Name, Stored(client).Info.Name);
    EXPECT_EQ(players[0].SkinID, "S001");
    EXPECT_EQ(std::ranges::count(players, true, &PlayerPacket::IsReady), 0);
    EXPECT_EQ(Client::Last(client.Lobby<std::uint8_t>(0)), ByteCode(EServerLobbyCode::PrepareToArena));
    EXPECT_EQ(client.Take<EnterArenaPacket>(EOperationCode::ToArena, 1).at(0).Gamers.size(), 8u);
    EXPECT_TRUE(client.Lobby<Rooms>().empty());

    client.Ask(EClientLobbyCode::LeaveRoom, 0);
    EXPECT_EQ(client.Lobby<Rooms>().size(), 1u);
    EXPECT_EQ(Diamonds(client), kStartDiamonds) << "the match had not started";
}

TEST_F(LocalGame, TheRoomListCountsComputerPlayersAndTellsEachRoomsSecondsLeft) {
    Open({});
    Client player = NewClient();
    Client onlooker = NewClient();
    player.Ask(EClientLobbyCode::Register, "Me");
    onlooker.Ask(EClientLobbyCode::Register, "Me");
    const Rooms rooms = player.Lobby<Rooms>().at(0);
    player.Ask(EClientLobbyCode::JoinRoom, JoinRoomInput{rooms[0].ID, player.token, "Liar", "S040"});
    // Reading the feed also waits until the join is handled, so the count-down has its start
    // before the clock moves.
    ASSERT_FALSE(player.Lobby<Players>().empty()) << "in the room";
    server->Advance(3.1);
    // Drops the lists so far. The second that follows brings a newer one to compare.
    onlooker.Lobby<Rooms>();
    server->Advance(1);

    const Rooms listed = Client::Last(onlooker.Lobby<Rooms>());
    const std::vector<int> secondsLeft = Client::Last(onlooker.Lobby<std::vector<int>>(4));
    ASSERT_EQ(secondsLeft.size(), listed.size());
    const auto joined = std::ranges::find(listed, rooms[0].ID, &RoomPacket::ID);
    ASSERT_NE(joined, listed.end());
    EXPECT_GT(joined->CurrPlayerCount, 1) << "computer players have come in";
    // Key 2 counts those who wait, in rooms or in the lobby. Just one room is occupied, so its
    // number and the onlooker make up the sum.
    EXPECT_EQ(Client::Last(onlooker.Lobby<int>(2)), joined->CurrPlayerCount + 1) << "with the onlooker in the lobby";
    // The seconds come in a list of their own, in the same order as the rooms.
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i].ID == rooms[0].ID) {
            EXPECT_GT(secondsLeft[i], 0);
            EXPECT_LT(secondsLeft[i], 8) << "the count-down runs";
        } else {
            EXPECT_EQ(secondsLeft[i], 8) << "an empty room has not started counting";
        }

    // With this, 10.1 seconds have passed since the join, more than the count of eight, so the
    // match has begun with its eight players.
    server->Advance(6);
    EXPECT_EQ(Client::Last(onlooker.Lobby<int>(3)), 8) << "everyone in the match";
    EXPECT_EQ(Client::Last(onlooker.Lobby<int>(2)), 1) << "the onlooker";
}

TEST_F(LocalGame, RefusesBadJoinsAndSurvivesGarbage) {
    // With one place to a room, the seated client fills its own.
    Open({.roomCapacity = 1});
    Client seated = NewClient(), client = NewClient();
    seated.QuickJoin(kStandard);
    const int fullRoom = seated.Lobby<int>(3).at(0);

    // This and the next message draw no answer: nine messages go out and seven errors come back,
    // in the order of the last seven.
    client.SendRaw({9, 9, 9, 9, 9, 9});
    client.Send(EOperationCode::Lobby, {{EClientLobbyCode::QuickJoin, 5}});
    client.Ask(EClientLobbyCode::JoinRoom, "no record");
    client.Ask(EClientLobbyCode::JoinRoom, JoinRoomInput{fullRoom, client.token});
    client.Ask(EClientLobbyCode::JoinRoom, JoinRoomInput{9999, client.token});
    client.Ask(EClientLobbyCode::QuickJoin, QuickJoinInput{.Price = 100, .Token = "forged"});
    client.QuickJoin({kStandard.type, -100});
    client.QuickJoin({kStandard.type, 2000});
    client.Command(ClientGameCode::DIRECTION, std::uint8_t{3});
    EXPECT_THAT(client.Errors(),
                ElementsAre(ECode::InputError, ECode::NoAvailableSlot, ECode::RoomDoNotExist, ECode::AuthenticationFail,
                            ECode::InputError_Price, ECode::InputError_LackDiamond, ECode::NoJoinRoom));
    // After all the refusals the link still works, and the client is given a room with a free
    // place.
    client.QuickJoin(kStandard);
    EXPECT_NE(client.Lobby<int>(3).at(0), fullRoom);
}

TEST_F(LocalGame, ASecondClientOfAnAccountKicksTheFirst) {
    Open({});
    Client first = NewClient();
    first.QuickJoin(kStandard);
    // The first client must have its seat before the second arrives with the same account.
    first.Sync();
    Client second(*server, first.account, first.token);
    second.QuickJoin(kStandard);
    // One player and not two: the account does not sit in rooms twice.
    EXPECT_EQ(second.Lobby<Players>().at(0).size(), 1u);
    EXPECT_TRUE(first.IsKicked());
}

TEST_F(LocalGame, TwoClientsSeeEachOtherMoveAndLeave) {
    // Two clients fill the room, so no computer player disturbs the positions.
    Open({.fillTo = 2});
    Client a = NewClient(), b = NewClient();
    EnterArena({&a, &b});
    EXPECT_EQ(b.Take<EnterArenaPacket>(EOperationCode::ToArena, 1).at(0).Slot, 1);
    server->Advance(5);
    EXPECT_TRUE(a.Feed<DropItemPacket>(EServerGameCode::DropItem).empty()) << "nothing before Ready";
    Load({&a, &b});
    // The list of slots left out for loading too slowly is empty.
    EXPECT_THAT(a.Take<Bytes>(EOperationCode::ToArena, 2), ElementsAre(Bytes()));
    EXPECT_EQ(a.Feed<bool>(EServerGameCode::GameStart).size(), 1u);

    // Where their births put them, facing the middle, so that both turn alike.
    for (const Slot slot : {0, 1}) {
        Snake& snake = *World().Find(slot);
        World().Place(snake, {0, 0, slot ? 10 : -10});
        snake.heading = slot ? -90 : 90;
    }
    a.Command(ClientGameCode::DIRECTION, std::uint8_t{0});
    b.Command(ClientGameCode::DIRECTION, std::uint8_t{16});
    b.Command(ClientGameCode::SKILL, static_cast<std::uint8_t>(Skill::Category::SpeedUp));
    // Both commands must have been handled before the clock moves, or the snakes would start with
    // their old headings.
    a.Sync(), b.Sync();
    server->Advance(4);
    // The newborn's hold takes about two of the four seconds. The rest at 1.875 a second would
    // give 3.75, less what the turn from heading 90 costs. The other snake goes the opposite way
    // at about twice the speed.
    EXPECT_NEAR(b.Sees(0).HeadPos.x(), 3.2, 0.5);
    const GamerPacket fast = a.Sees(1);
    EXPECT_NEAR(fast.HeadPos.x(), -6.4, 1);
    EXPECT_EQ(fast.State, EGamerState::SpeedUp);
    // The first packet carries the whole arena's food, later ones what has changed.
    EXPECT_GT(a.Feed<DropItemPacket>(EServerGameCode::DropItem).at(0).added.size(), 500u);

    // Joining a room from within a match counts as leaving it.
    b.QuickJoin(kStandard);
    EXPECT_EQ(Client::Last(b.Lobby<Players>()).size(), 1u);
    // The others are told of a leaver with the match's next tick.
    server->Advance(0.1);
    EXPECT_THAT(a.Feed<Bytes>(EServerGameCode::RMGamer), ElementsAre(Bytes{1}));
    EXPECT_EQ(Diamonds(b), kStartDiamonds - 100);
    EXPECT_FALSE(Stored(b).Fee) << "a leaver cannot claim the fee back";
}

TEST_F(LocalGame, SettlesExactlyAndInTheLeaderboardsOrder) {
    // The births and the computer player's moves follow the seed: by chance it would now and then kill a player, whose
    // stake would then change hands.
    Random::Seed(1);
    Open({.matchSeconds = 6, .fillTo = 3});
    Client a = NewClient(), b = NewClient();
    StartMatch({&a, &b});
    EXPECT_EQ(Diamonds(a), kStartDiamonds - 100);
    // B leads and then ties with A, and so stays ahead of it.
    World().Find(1)->diamonds = 500;
    World().Find(2)->diamonds = 0;
    server->Advance(0.1);
    World().Find(0)->diamonds = 500;
    // The score shows these kills, but they do not break the tie.
    World().Find(0)->tally.kills = 2;
    server->Advance(6);

    const auto result = a.Feed<GameResultPacket>(EServerGameCode::GameResult).at(0);
    // The bonus is 20 from each of the three players.
    EXPECT_EQ(result.ToString(), "TopRankItemID:E0032, TopRankItemNum:10\nBonus:60\nGamer Result:\n"
                                 "0. Slot:1, Stake:500, Score:0, ItemID:, ItemNum:0\n"
                                 "1. Slot:0, Stake:500, Score:2, ItemID:, ItemNum:0\n"
                                 "2. Slot:2, Stake:0, Score:0, ItemID:, ItemNum:0\n");
    EXPECT_EQ(Client::Last(a.Feed<int>(EServerGameCode::CountDown)), 0);
    // Both get back the 500 that they hold at the end, and the leader also the pot of 60.
    EXPECT_EQ(Diamonds(a), kStartDiamonds - 100 + 500);
    EXPECT_EQ(Diamonds(b), kStartDiamonds - 100 + 500 + 60);
    // The 100 that a new account has and the 10 for the first rank.
    EXPECT_EQ(Stored(b).Items.IDNums.ValueOr("E0032"), 110);
    const StoredAccount second = Stored(a);
    EXPECT_FALSE(second.Fee);
    EXPECT_EQ(second.Battle.WinsRecord.at(0).Rank, 2);
    EXPECT_EQ(second.Statistics.Lifetime->SumKillNum, 2);
    EXPECT_EQ(second.DailyMission.DailyMissionList.at(0).nowvalue, 1);

    a.Command(ClientGameCode::DIRECTION, std::uint8_t{3});
    EXPECT_TRUE(a.Errors().empty()) << "a late command is no fault";
}

TEST_F(LocalGame, RevivesCostThePriceOnceOrTwentySeconds) {
    Open({.fillTo = 1});
    Client client = NewClient();
    StartMatch({&client});
    EXPECT_TRUE(Revives(client, Rebirth::Resource, 2));
    EXPECT_TRUE(Revives(client, Rebirth::Ticket, 2));
    // One share of 20 from the entry and one from each of the two paid revives.
    EXPECT_EQ(Client::Last(client.Feed<int>(EServerGameCode::Bonuspot)), 60);
    // The first ticket revive used up the whole stock.
    EXPECT_FALSE(Revives(client, Rebirth::Ticket, 2));
    EXPECT_THAT(client.Errors(), ElementsAre(ECode::InputError_LackReviveTicket));
    // With the two seconds of the refused ticket the snake has been down for 19, one short of the
    // twenty. The 1.5 seconds below carry it past them.
    EXPECT_FALSE(Revives(client, Rebirth::Free, 17));
    server->Advance(1.5);
    const GamerPacket reborn = client.Sees(0);
    EXPECT_EQ(reborn.State, EGamerState::Invisible);
    EXPECT_EQ(reborn.DiamondValue, 0);
    // The entry and one revive at 100 each; the ticket revive took no diamonds.
    EXPECT_EQ(Diamonds(client), kStartDiamonds - 200);
    EXPECT_EQ(Stored(client).Items.IDNums.ValueOr("E0032"), 0);
}

TEST_F(LocalGame, PartnerRoomsRunOnRubiesAndAFeeTakenBackIsNotPaidOut) {
    Open({.matchSeconds = 30, .fillTo = 1});
    Client client = NewClient();
    const int rubies = Stored(client).Info.Ruby;
    StartMatch({&client}, kPartner);
    // Even 21 seconds bring no free revive here, though twenty are enough in a standard room.
    EXPECT_FALSE(Revives(client, Rebirth::Free, 21));
    EXPECT_TRUE(Revives(client, Rebirth::Resource, 0.1));
    // Gives the fee back in the account store while the match is running, without the server's
    // doing.
    accounts.Transact([&](Transaction& transaction) {
        StoredAccount& account = transaction.Get(client.account);
        RefundFee(account, account.Fee.value().ID);
    });
    // Takes the match past its thirty seconds.
    server->Advance(10);
    EXPECT_EQ(client.Feed<GameResultPacket>(EServerGameCode::GameResult).size(), 1u);
    // The entry has come back, so what stays spent is the revive.
    EXPECT_EQ(Stored(client).Info.Ruby, rubies - 10);
    EXPECT_EQ(Diamonds(client), kStartDiamonds);
}

TEST_F(LocalGame, ASlowLoaderIsRefundedAndALostLinkKeepsItsClaim) {
    Open({});
    Client quick = NewClient(), slow = NewClient();
    EnterArena({&quick, &slow});
    // Only one of the two reports that it is ready, and the clock runs past the time allowed for
    // loading.
    Load({&quick}, 13);
    EXPECT_THAT(quick.Take<Bytes>(EOperationCode::ToArena, 2), ElementsAre(Bytes{1}));
    // Of eight entrants one was left out, so seven shares of 20 remain.
    EXPECT_EQ(quick.Feed<int>(EServerGameCode::Bonuspot).at(0), 7 * 20);
    EXPECT_THAT(slow.Errors(), ElementsAre(ECode::NoJoinRoom));
    EXPECT_EQ(Diamonds(slow), kStartDiamonds);

    quick.Hangup();
    // A match without clients ends, but the fee stays on record for a later claim.
    EXPECT_TRUE(Eventually([&] { return server->Advance(0), server->Matches().back().IsOver(); }));
    EXPECT_EQ(Stored(quick).Fee.value().Price, 100);
}

// The user server's answer to a client that asks for its entry fee back.
ECode AskFeeBack(AccountStore& accounts, const TableSet& tables, const Client& client) {
    // This service shares no running match with the game server, so its answer rests on what the
    // account store says.
    return FromJson<Response>(
               UserService(accounts, tables, Settings::Current()).Answer("GetCompensate", client.token, "{}"))
        .Code;
}

// What a lost link left in a running match stays at stake there: only a match that stalls gives the fees back.
TEST_F(LocalGame, AFeeComesBackOnceItsMatchHasStalledAndOnlyOnce) {
    Open({.fillTo = 3});
    Client a = NewClient(), b = NewClient();
    StartMatch({&a, &b});
    EXPECT_EQ(AskFeeBack(accounts, tables, a), ECode::InputError_EntranceFee) << "the match has it at stake";
    EXPECT_EQ(Diamonds(a), kStartDiamonds - 100);

    b.Hangup();
    // The server needs a while to see that the link is gone.
    EXPECT_TRUE(Eventually([&] { return server->Advance(0), server->Matches().back().ClientCount() == 1; }));
    EXPECT_EQ(AskFeeBack(accounts, tables, b), ECode::InputError_EntranceFee) << "its stake lies in the arena";

    // The server's clock stands still while the world's goes on.
    DateTime::SetClock(DateTime::UtcNow());
    // The match has written no sign of life for longer than Stakes::kStalledSeconds, which is what
    // opens the claim.
    DateTime::AdvanceHeldClock(TimeSpan::FromSeconds(Stakes::kStalledSeconds + 1));
    for (const Client* client : {&a, &b}) {
        EXPECT_EQ(AskFeeBack(accounts, tables, *client), ECode::Ok);
        // The first claim removes the fee, so a second finds nothing to give back.
        EXPECT_EQ(AskFeeBack(accounts, tables, *client), ECode::InputError_EntranceFee);
        EXPECT_EQ(Diamonds(*client), kStartDiamonds);
    }
    // Lets the clock run again; a held one would reach into the tests that follow.
    DateTime::SetClock(std::nullopt);
    World().Find(0)->diamonds = 500;
    // The options left the match length alone, so the default is the time to its end.
    server->Advance(GameOptions().matchSeconds);
    EXPECT_EQ(a.Feed<GameResultPacket>(EServerGameCode::GameResult).size(), 1u);
    EXPECT_EQ(Diamonds(a), kStartDiamonds) << "a fee refunded is not paid out as well";
    EXPECT_EQ(Diamonds(b), kStartDiamonds);
}

// B knocks A out and A's link drops without a leave; C was knocked out and revived before its link dropped. Neither
// a request nor the next login brings their fees back, during the match or after it, and no diamond is made.
TEST_F(LocalGame, AKnockedOutLoserGetsNoFeeBackByAskingOrByLoggingIn) {
    Random::Seed(1);
    Open({.matchSeconds = 6, .fillTo = 3});
    Client a = NewClient(), b = NewClient(), c = NewClient();
    StartMatch({&a, &b, &c});
    World().Kill(*World().Find(0), World().Find(1));
    // With a null killer nobody gains from this death, so it adds nothing to B's stake.
    World().Kill(*World().Find(2), nullptr);
    // Costs C another 100, which is why its loss below is 200.
    c.Command(ClientGameCode::Rebirth, static_cast<int>(Rebirth::Resource));
    // The request must have been handled before the clock moves on.
    c.Sync();
    server->Advance(2);
    ASSERT_TRUE(World().Find(2)->isAlive);
    a.Hangup(), c.Hangup();
    EXPECT_TRUE(Eventually([&] { return server->Advance(0), server->Matches().back().ClientCount() == 1; }));

    UserService users(accounts, tables, Settings::Current());
    // Tries both ways to a refund for each loser and checks that the balance has not moved. It
    // runs once during the match and once after the settlement.
    const auto askBothWays = [&] {
        for (const auto& [loser, paid] : {std::pair(&a, 100), {&c, 200}}) {
            EXPECT_EQ(AskFeeBack(accounts, tables, *loser), ECode::InputError_EntranceFee);
            EXPECT_EQ(FromJson<Response>(users.Answer("Login", loser->token, "{}")).Code, ECode::Ok);
            EXPECT_EQ(Diamonds(*loser), kStartDiamonds - paid);
        }
    };
    askBothWays();
    server->Advance(6);
    EXPECT_EQ(b.Feed<GameResultPacket>(EServerGameCode::GameResult).size(), 1u);
    askBothWays();
    EXPECT_FALSE(Stored(a).Fee) << "the match has settled it";
    EXPECT_EQ(Stored(a).Statistics.Lifetime->SumPlayNum, 1);
    // A price of 100 splits into 80 at stake and 20 for the pot. B keeps its 80, has 40 from A,
    // and wins 20 for each of three entries and one revive.
    EXPECT_EQ(Diamonds(b), kStartDiamonds - 100 + 80 + 40 + 4 * 20) << "the stake, half of A's, and the pot";
}

TEST_F(LocalGame, AfterARestartTheEntryComesBackOnceEvenIfARevivePaid) {
    Open({.fillTo = 1});
    Client client = NewClient();
    StartMatch({&client});
    EXPECT_TRUE(Revives(client, Rebirth::Resource, 2));
    // The match ends without settling anything, so the fee stays on record.
    server.reset();

    // The client's request fell into the outage, so the entry returns at its next login.
    for (int run = 0; run < 2; ++run) {
        // Each run opens the same file anew. The first login pays the entry back, and the second
        // finds no fee and leaves the balance alone.
        AccountStore restarted(directory.Path() / "accounts.sqlite");
        UserService users(restarted, tables, Settings::Current());
        EXPECT_EQ(FromJson<Response>(users.Answer("Login", client.token, "{}")).Code, ECode::Ok);
        EXPECT_EQ(AskFeeBack(restarted, tables, client), ECode::InputError_EntranceFee);
        // 200 were spent on entry and revive, and 100 of them return.
        EXPECT_EQ(Diamonds(client), kStartDiamonds - 100) << "the revive stays paid, the entry comes back";
    }
}

// A client that asks for more work than its allowance is disconnected before the excess is unpacked or handled, and
// the match of the others goes on tick by tick.
TEST_F(LocalGame, IdleLinksGiveTheirSlotsBackAndTheIdlestMakesRoomForANewPlayer) {
    Open({.joinSeconds = 10, .lobbyIdleSeconds = 60});
    Client silent = NewClient(), lobby = NewClient();
    lobby.Ask(EClientLobbyCode::Register, "Me");
    lobby.Sync();
    // Beyond the ten seconds for joining something, but well within the sixty for the lobby.
    server->Advance(11);
    EXPECT_TRUE(silent.IsDisconnected()) << "it joined nothing";
    // Shows that the link still stands, and as a request it starts the idle time anew.
    lobby.Sync();
    server->Advance(61);
    EXPECT_TRUE(lobby.IsDisconnected()) << "it asked for nothing in the lobby";

    Open({.mostLinks = 2});
    Client first = NewClient();
    first.Sync();
    // Makes the first client idle for longer than the second, so that it is clear which one must
    // go.
    server->Advance(1);
    Client second = NewClient();
    second.Sync();
    Client newcomer = NewClient();
    newcomer.Sync();
    EXPECT_TRUE(first.IsDisconnected());
    second.Sync();

    // With nobody idle in the lobby, the newcomer is the one refused.
    for (Client* client : {&second, &newcomer}) {
        // Whoever sits in a room is no longer idle in the lobby, so neither can be put out for the
        // next link.
        client->QuickJoin(kStandard);
        client->Sync();
    }
    // Dialled without Client, whose constructor expects the link to be accepted.
    const auto refused = Orvel::RUdpHost::Dial("127.0.0.1", server->Port(), "key");
    EXPECT_TRUE(Eventually([&] {
        server->Advance(0);
        const auto event = refused->Poll();
        return event && event->kind == Orvel::RUdpHost::Event::Kind::Disconnected;
    }));
    second.Sync();
    newcomer.Sync();
}

TEST_F(LocalGame, AFloodingClientIsCutOffWhileTheMatchTicksOn) {
    Open({.fillTo = 3});
    Client honest = NewClient(), flooder = NewClient();
    StartMatch({&honest, &flooder});
    // Each answered with an error.
    const std::string party = ToJson(QuickJoinInput{.RoomType = VyperPacket::ERoomType::Party});
    const Bytes question = Orvel::Serialize::ToFrame({EOperationCode::Lobby, {{EClientLobbyCode::QuickJoin, party}}});
    const Bytes bomb = Orvel::Serialize::Compress(Bytes(16'000'000));
    // Sixteen million zero bytes shrink to less than 64,000, so the message is small on the wire
    // and large only when unpacked.
    ASSERT_LT(bomb.size(), 64'000u);
    // Sends the message over and over and returns how many packets came back until the link was
    // cut. The Sync beforehand puts earlier answers into the starting count.
    const auto answersTo = [&](Client& client, const Bytes& message, int count) {
        client.Sync();
        const std::size_t before = client.Received();
        for (int i = 0; i < count; ++i)
            client.SendRaw(message);
        EXPECT_TRUE(client.IsDisconnected());
        return client.Received() - before;
    };
    EXPECT_LE(answersTo(flooder, question, 1000), std::size_t{Allowance::kMostMessages});
    Client bomber = NewClient();
    // No answer to any of them. Fifty would unpack to 800 million bytes.
    EXPECT_EQ(answersTo(bomber, bomb, 50), 0u);

    // What a client sends at 60 frames a second after a stall of a second and a half.
    for (int i = 0; i < 90; ++i)
        honest.Command(ClientGameCode::DIRECTION, std::uint8_t{0});
    // Waits until the ninety commands are handled and drops the packet numbers so far.
    honest.Feed<int>(kPacketNumberKey);
    for (int tick = 0; tick < 10; ++tick)
        server->Advance(LocalGameServer::kTickSeconds);
    const std::vector<int> numbers = honest.Feed<int>(kPacketNumberKey);
    ASSERT_EQ(numbers.size(), 10u);
    // Ten packets for ten ticks and a difference of nine: no tick was left out or sent twice.
    EXPECT_EQ(numbers.back() - numbers.front(), 9);
    // One leaver, the flooder in slot 1. The bomber never joined the match.
    EXPECT_THAT(honest.Feed<Bytes>(EServerGameCode::RMGamer), ElementsAre(Bytes{1}));
    EXPECT_EQ(Diamonds(honest), kStartDiamonds - 100);
}

TEST_F(LocalGame, ARaidListsItsMonstersDeadAndAnnouncesThemToEveryoneButLeavesThemOutOfTheResult) {
    Open({.matchSeconds = 6});
    Client a = NewClient(), b = NewClient();
    StartMatch({&a, &b}, kRaid);
    const GamerList entrants = a.Take<EnterArenaPacket>(EOperationCode::ToArena, 1).at(0).Gamers;
    ASSERT_EQ(entrants.size(), 12u);
    // The monsters follow the players in the list, with slots from 101 on.
    EXPECT_EQ(entrants[2]->PlayerSlot, 101);
    EXPECT_EQ(entrants[11]->State, EGamerState::Die);
    // B asks first. If its text had any force, two monsters would be announced below.
    for (Client* client : {&b, &a}) {
        client->Command(ClientGameCode::PureData, "CN_NewMonster:S012,5,0,5");
        client->Sync();
    }
    server->Advance(0.1);
    EXPECT_THAT(b.Feed<std::string>(EServerGameCode::PureData), ElementsAre("DP_NewMonster:101"));
    // The 2 is the place in the list, where monster 101 stands, and not its slot.
    EXPECT_EQ(b.Sees(2).SkinID, 12);

    // A monster that plundered a player still has no place in the result.
    World().Find(101)->diamonds = 300;
    server->Advance(6);
    const auto result = a.Feed<GameResultPacket>(EServerGameCode::GameResult).at(0);
    ASSERT_EQ(result.Gamers.size(), 2u);
    EXPECT_EQ(result.Gamers[0]->Slot, 0);
    EXPECT_EQ(result.Gamers[1]->Slot, 1);
    EXPECT_EQ(result.BonusValue, 0) << "no pot, so the leader is paid what the result shows";
    // The entry was paid and the stake comes back, with nothing added for leading.
    EXPECT_EQ(Diamonds(a), kStartDiamonds - kRaid.price + result.Gamers[0]->Stake);
}

TEST_F(LocalGame, ASlowerMonsterSpeedSlowsOnlyTheRaidsMonsters) {
    Open({.matchSeconds = 60, .monsterSpeedPercent = 50});
    Client a = NewClient(), b = NewClient();
    StartMatch({&a, &b}, kRaid);
    a.Command(ClientGameCode::PureData, "CN_NewMonster:S012,5,0,5");
    a.Sync();
    server->Advance(0.1);
    // Half of a monster's full 1.5. The player keeps its usual speed.
    EXPECT_FLOAT_EQ(World().Find(101)->Speed(), 0.75f);
    EXPECT_FLOAT_EQ(World().Find(0)->Speed(), 1.875f);
}

// Three seconds of a match of four snakes, the setting on or off.
std::vector<VyperGame::Gaming::SimpleGame::SimpleGODebugPacket> ServerObjectsOf(LocalGame& game, bool isOn) {
    game.Open({.fillTo = 4, .sendsServerObjects = isOn});
    Client a = game.NewClient();
    game.EnterArena({&a});
    game.Load({&a});
    game.server->Advance(3);
    return a.Feed<VyperGame::Gaming::SimpleGame::SimpleGODebugPacket>(EServerGameCode::GoDebug);
}

TEST_F(LocalGame, TheServersObjectsGoOutInIdOrderWithTheComputersLooks) {
    using namespace VyperGame::Gaming::SimpleGame;
    const auto packets = ServerObjectsOf(*this, true);
    ASSERT_FALSE(packets.empty());
    std::vector<int> ids;
    int boxes = 0;
    for (const auto& data : packets.back().datas) {
        ASSERT_TRUE(data && data->colData);
        ids.push_back(data->goid);
        // Adds one for each box, as a true comparison counts as 1.
        boxes += data->colData->type == ShapeType::Box;
    }
    // Sorted alone would let equal neighbours pass, so these are looked for as well.
    EXPECT_TRUE(std::ranges::is_sorted(ids) && std::ranges::adjacent_find(ids) == ids.end()) << "ascending, once each";
    // The ids tell the kinds apart: heads lie from 100 to 399, bumpers below 100.
    EXPECT_EQ(std::ranges::count_if(ids, [](int id) { return id >= 100 && id < 400; }), 4) << "four heads";
    EXPECT_EQ(boxes, 4) << "four bodies";
    EXPECT_EQ(std::ranges::count_if(ids, [](int id) { return id < 100; }),
              static_cast<std::ptrdiff_t>(Arena::Bumpers().size()));
    // It is enough that some packet has rays, as a look need not fall into every tick.
    EXPECT_TRUE(std::ranges::any_of(packets, [](const SimpleGODebugPacket& p) { return !p.rays.empty(); }))
        << "the computer players' looks";
}

TEST_F(LocalGame, NoServerObjectsGoOutWithoutTheSetting) {
    EXPECT_TRUE(ServerObjectsOf(*this, false).empty());
}

} // namespace
} // namespace Vyperon::LocalServers
