/*
 * Runs a Connect over a scripted transport, so that the tests decide what arrives and see what is
 * sent. Service does all the work: one call takes in frames, dispatches those received by an
 * earlier call and sends at most one queued packet. Deliver only queues, and may be called from
 * another thread. The remaining tests cover address checks, the spacing of connect attempts by a
 * manual clock, and IPv6 address synthesis.
 */
#include "engine/core/log.h"
#include "network/framework/ip_tool.h"
#include "network/framework/system_handler.h"
#include "tests/network/network_support.h"

#include <gmock/gmock.h>

namespace Vyperon::Orvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Connection : testing::Test {
    Connection() { connection.AddCallBackHandler(7, recorder); }

    Log::Capture log;
    // `connection` takes ownership of this object. The raw pointer is declared first because
    // members are initialised in order and the next one wraps it.
    ScriptedTransport* transport = new ScriptedTransport;
    Connect connection{"127.0.0.1", 9, std::unique_ptr<INetwork>(transport)};
    std::shared_ptr<NumberRecorder> recorder = std::make_shared<NumberRecorder>();
};

TEST_F(Connection, DispatchesInOrderOneCallAfterReceiptWhateverFailsInBetween) {
    transport->Arrive(7, {{0, 1}});
    // Three bad arrivals sit between the two good ones: a broken frame, a value that is no number
    // and a code without a handler. None may hold up the 2 behind them.
    transport->incoming.push_back({1, 2, 3, 4, 5, 6});
    transport->Arrive(7, {{0, "no number"}});
    transport->Arrive(99, {});
    transport->Arrive(7, {{0, 2}});
    connection.Service();
    EXPECT_TRUE(recorder->numbers.empty());
    connection.Service();
    EXPECT_THAT(recorder->numbers, ElementsAre(1, 2));
    EXPECT_EQ(log.Lines(Log::Level::Error).size(), 2u);
    EXPECT_TRUE(log.Contains("Received unregistered code(99)."));
}

TEST_F(Connection, SendsOnePacketACallAndGoesOnAfterAFailure) {
    connection.gameService.Deliver(2, {{0, 1.5}}); // No frame can carry a double.
    connection.gameService.Deliver(2, {{0, 1}});
    connection.gameService.Deliver(2, {{0, 2}});
    // A lone byte 7 is the heartbeat, and it is answered with a lone 0.
    transport->incoming.push_back({7});
    connection.Service();
    EXPECT_THAT(transport->sent, ElementsAre(Bytes{0})) << "the heartbeat's answer passes the queue";
    connection.Service();
    ASSERT_EQ(transport->sent.size(), 2u);
    connection.Service();
    // Index 0 is the heartbeat's answer, so the queued packets start at 1.
    EXPECT_EQ(transport->Sent(1).Get<int>(0), 1);
    EXPECT_EQ(transport->Sent(2).Get<int>(0), 2);
}

TEST_F(Connection, LosesNothingThatAnotherThreadDelivers) {
    constexpr int kCount = 300;
    const std::jthread sender([&] {
        for (int i = 0; i < kCount; ++i)
            connection.gameService.Deliver(2, {{0, i}});
    });
    // Only this thread calls Service and touches `sent`. At one packet a call, it takes at least
    // 300 calls.
    while (transport->sent.size() < kCount)
        connection.Service();
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(transport->Sent(i).Get<int>(0), i);
}

TEST_F(Connection, RefusesMisuseAndBadAddresses) {
    // The fixture has already registered 7. A code takes one handler, but one handler may serve
    // several codes.
    EXPECT_THROW(connection.AddCallBackHandler(7, recorder), std::logic_error);
    EXPECT_NO_THROW(connection.AddCallBackHandler(8, recorder));
    EXPECT_THROW(Connect("localhost", 9, NetworkProtocol::RUDP), std::invalid_argument);
    for (const char* address : {":9", "127.0.0.1:", "example.org:9", "127.0.0.1"}) {
        connection.gameService.Address = address;
        EXPECT_FALSE(connection.gameService.ConnectToServer()) << address;
    }
    connection.gameService.Address = "127.0.0.1:x";
    EXPECT_TRUE(connection.gameService.ConnectToServer());
    // A port that is no number falls back to 23000. The single attempt also shows that the four
    // refused addresses never reached the transport.
    EXPECT_THAT(transport->attempts, ElementsAre("127.0.0.1:23000"));
}

TEST_F(Connection, GuardSpacesConnectAttempts) {
    ManualClock clock;
    const auto system = std::make_shared<_System>(clock.Reader());
    connection.AddCallBackHandler(_System::OperatorCode, system);
    const auto attemptsAfter = [&](std::chrono::milliseconds wait) {
        clock.now += wait;
        system->ConnectToServer();
        return transport->attempts.size();
    };
    EXPECT_EQ(attemptsAfter(0ms), 1u);
    // At 5.5 s the window is still open and the call is swallowed. At 6 s a call closes the window
    // without connecting, and the next one makes the second attempt.
    EXPECT_EQ(attemptsAfter(5500ms), 1u);
    EXPECT_EQ(attemptsAfter(500ms), 1u) << "this call only closes the window";
    EXPECT_EQ(attemptsAfter(0ms), 2u);

    transport->CompleteConnect.Raise();
    EXPECT_TRUE(system->IsConnect());
    system->CloseConnect();
    EXPECT_FALSE(system->IsConnect());
    // Closing an established connection leaves no window behind, so the attempt goes out without
    // waiting.
    EXPECT_EQ(attemptsAfter(0ms), 3u);
}

TEST(IPToolTest, SynthesisesAddressesOnlyOnTheTestNetwork) {
    std::string address;
    EXPECT_FALSE(IPTool::IOSCheck("10.0.0.1", address, {}));
    EXPECT_EQ(address, "10.0.0.1");
    EXPECT_TRUE(IPTool::IOSCheck("10.0.0.1", address, {.testNetwork = "127.0.0", .synthesis = "64:ff9b:1:2"}));
    EXPECT_EQ(IPTool::RevertIpv6(address), "64:ff9b:1:2:0:0:a00:1");
    EXPECT_EQ(IPTool::RevertIpv6("::1"), "0:0:0:0:0:0:0:1");
    EXPECT_THROW(IPTool::IOSCheck("::1", address, {}), std::invalid_argument);
}

} // namespace
} // namespace Vyperon::Orvel
