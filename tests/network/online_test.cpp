// The real client and its match scene against the local servers, on real sockets and with both clocks stepped.
#include "tests/network/online_test.h"
#include "match/world/game_play_statistics.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "ui/framework/windows/server_message.h"

namespace Vyperon {
namespace {

TEST_F(Online, PlaysAMatchToASettlementThatFitsTheLeaderboard) {
    GameServerEvents& hub = *World::GameServerEvents();
    int states = 0, arenas = 0;
    std::optional<VyperPacket::GameResultPacket> result;
    // The scene is loaded inside the event, so the match world is requested before the first state
    // is awaited.
    hub.OnEnterArena.Add(&listener, [&](const auto&) { ++arenas, Scenes::Load("GamePlay_H_M201"); });
    hub.onReceiveCountDown.Add(&listener, [&](int) { ++states; });
    hub.OnGameResult.Add(&listener, [&](const auto& packet) { result = packet; });
    // Taken before joining, because the entry price of 100 is part of the sum checked at the end.
    const BigInt diamonds = Account::Current().Info.Diamond_BigInt;

    root->_Lobby->QuickJoin(100, VyperPacket::ERoomType::Standard);
    ASSERT_TRUE(Until([&] { return !root->_Lobby->NeedJoinWaittingRoom; }));
    // The servers' clock moves just when the test advances it, while Until waits for the sockets
    // to deliver.
    servers.Game().Advance(9.2);
    ASSERT_TRUE(Until([&] { return arenas == 1; }));
    ASSERT_TRUE(AdvanceUntil(3, [&] { return states > 0; }));

    root->_GameProcess->SendInput(180.0f);
    const float start = DudavIzaveSnakeManager::gSnake->currentPosition().x;
    // The lowest x of the whole match is kept, so the check does not depend on where the snake is
    // when it ends.
    float leftmost = start;
    while (!result) {
        const int before = states;
        servers.Game().Advance(1);
        // Each round waits for a new state before the client's clock moves on, which keeps both
        // sides in step. The last round may bring the result instead.
        ASSERT_TRUE(Until([&] { return states > before || result; }));
        engine.Run(1, 0.1);
        leftmost = std::min(leftmost, DudavIzaveSnakeManager::gSnake->currentPosition().x);
    }
    EXPECT_LT(leftmost - start, -0.5f) << "the own snake follows the steering";
    EXPECT_TRUE(DudavIzaveWorldManager::isEndGame);

    const auto& board = GamePlayStatistics::_->currentLeaderBoardList;
    ASSERT_EQ(board.size(), 8u);
    for (std::size_t place = 0; place < board.size(); ++place)
        EXPECT_EQ(board[place].id, result->Gamers.at(place)->Slot);
    // Ranks count from 1, hence the index rank - 1 below. First place also earns the bonus: the
    // balance is the old one, less 100, plus the place's diamonds.
    const int rank = GamePlayStatistics::GetRank();
    GameProcess::RefreshCurrencies();
    EXPECT_EQ(Account::Current().Info.Diamond_BigInt,
              diamonds - 100 + board[rank - 1].diamond + (rank == 1 ? result->BonusValue : 0));
}

TEST_F(Online, ReconnectsOnFocusAndIsToldThatItsMatchIsGone) {
    root->_GameProcess->_Start(*root->_Network);
    root->_Lobby->CloseConnect();
    // Cleared by hand, so that being able to start again proves a new registration.
    root->_Lobby->IsRegisterSucc = false;
    engine.NotifyFocus(true);
    engine.Run(5.1);
    ASSERT_TRUE(Until([&] { return root->_Lobby->IsCanStartGame(); }));

    // The client believes that it is in a match, but the server knows of none and answers the
    // steering with an error.
    root->_GameProcess->SendInput(90.0f);
    ASSERT_TRUE(Until([&] { return !TakeErrors().empty(); }));
    const Server_Message& message = UIWorld::UITheme_ServerScene()->Server_Message();
    EXPECT_TRUE(message.Type == Server_Message::EType::GamePlaySynchronizeFail);
    EXPECT_EQ(std::string(message.Code), "Code: NoJoinRoom");
}

} // namespace
} // namespace Vyperon
