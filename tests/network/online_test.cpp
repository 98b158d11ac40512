// The real client, from the login into a match, against the local servers on real sockets.
#include "app/component_types.h"
#include "engine/scene/template.h"
#include "local_servers/servers.h"
#include "network/gameserver/game_server.h"
#include "tests/network/network_support.h"
#include "tests/support/engine_test.h"
#include "userserver/session/game_login.h"

namespace Vyperon {
namespace {

struct Online : EngineTest {
    // Frames take no game time here, so no time-out of the client can fire while the test waits for the sockets.
    bool Until(const std::function<bool()>& condition, double serverSecondsAFrame = 0) {
        return Orvel::Eventually([&] {
            servers.Game().Advance(serverSecondsAFrame);
            engine.Step(0);
            return condition();
        });
    }

    LocalServers::Servers servers{{.dataDirectory = dataDirectory.Path(), .stepsGameServer = true}};
};

TEST_F(Online, LogsInRegistersJoinsPlaysAndReconnects) {
    Settings::Current() = servers.ClientSettings();
    RegisterComponentTypes(engine.Components());
    Instantiate(Template("System"));
    GameServer& root = *Instantiate(Template("GameServer")).Get<GameServer>();
    GameServerEvents& hub = *World::GameServerEvents();
    engine.Run(0.1);
    World::GameLogin()->UseConfigServer = true;
    World::GameLogin()->Execute();
    ASSERT_TRUE(StepUntil([] { return World::GameLogin()->IsLogin; }));
    ASSERT_TRUE(Until([&] { return root._Lobby->IsCanStartGame(); }));

    hub.onDeleteArenaPlayers.Add(&listener,
                                 [&](const Bytes&) { root.StartRoutine(root._Network->ToArenaHandler->SendReady()); });
    hub.OnEnterArena.Add(&listener, [&](const auto&) { root._Network->ToArenaHandler->SendLoading(100); });
    float ownX = 0;
    hub.onReceiveGamerInfo.Add(&listener, [&](const auto& packet) { ownX = packet.Gamers.at(0)->HeadPos.x(); });
    hub.onReceiveGameStart.Add(&listener, [&](const Value&) { root._GameProcess->SendInput(180.0f); });
    const BigInt diamonds = Account::Current().Info.Diamond_BigInt;
    root._Lobby->QuickJoin(100, VyperPacket::ERoomType::Standard);
    ASSERT_TRUE(Until([&] { return ownX < -1; }, 0.01));
    EXPECT_EQ(root._Lobby->PlayerNameList.size(), 8u);
    GameProcess::RefreshCurrencies();
    EXPECT_EQ(Account::Current().Info.Diamond_BigInt, diamonds - 100);

    root._Lobby->CloseConnect();
    root._Lobby->IsRegisterSucc = false;
    engine.NotifyFocus(true);
    engine.Run(5.1);
    ASSERT_TRUE(Until([&] { return root._Lobby->IsCanStartGame(); }));
    root._GameProcess->SendInput(90.0f);
    ASSERT_TRUE(Until([&] { return log.Contains("Error : NoJoinRoom"); }));
    EXPECT_EQ(TakeErrors().size(), 1u);
    engine.NotifyQuit();
}

} // namespace
} // namespace Vyperon
