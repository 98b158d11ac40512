// Requests, operation handlers and peer groups, mostly over the in-process loopback.
#include "engine/core/log.h"
#include "network/framework/peer_group.h"
#include "network/framework/req_res_handler.h"
#include "network/loopback/loopback.h"
#include "tests/network/network_support.h"

#include <gmock/gmock.h>

namespace Vyperon::Orvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// kKind makes handler types that differ while sharing an operation code: Counter<10> and
// Counter<10, 1> can both be registered, but a second Counter<10> is refused.
template <int kCode, int kKind = 0>
struct Counter final : Tracked, IOperationHandler {
    ByteCode OperationCode() const override { return kCode; }
    void Handle(IGamePeer&, const Payload&) override { ++count; }

    int count = 0;
};

// Starts the server and hooks the accepting listener before the client connects; the server's poll
// then handles the waiting connection request, so each test of this fixture begins with an open
// link.
struct Loopback : testing::Test {
    Loopback() {
        server.Start(9527);
        server.OnPeerRequireConnectEvent.Add(&listener, [](const auto& request) { request.Accept(); });
        client.Connect("", 9527);
        server.PollEvents();
    }

    // Both ends are polled on the calling thread: the server's poll runs the handler and the
    // client's poll takes in the answer. Without either of them `get` would wait on a future that
    // nobody completes.
    ReqResPattern::Response Ask(std::uint16_t service, Json body) {
        auto task = client.RequestAsync(service, std::move(body), 60'000);
        server.PollEvents();
        client.PollEvents();
        return task.get();
    }

    LocalServer server;
    LocalClient client;
    Tracked listener;
};

TEST_F(Loopback, AnswersWithTheBodyTheErrorOrNoService) {
    server.RegisterResReqHandler(0, [](const RequestEventArgs& args) {
        return Json{{"Twice", args.Body.get<int>() * 2}};
    });
    server.RegisterResReqHandler(1, [](const RequestEventArgs&) -> Json { throw std::runtime_error("broken"); });
    EXPECT_THROW(server.RegisterResReqHandler(1, {}), std::logic_error);
    // Request numbers count up over all services of one client, so the three calls carry 0, 1 and
    // 2.
    EXPECT_EQ(Ask(0, 21).ToString(), R"(Service Code:0, Number:0, Return Code:Ok, Body:{"Twice":42})");
    EXPECT_EQ(Ask(1, "").ToString(), "Service Code:1, Number:1, Return Code:LogicError, Body:broken");
    EXPECT_EQ(Ask(2, {}).ToString(), "Service Code:2, Number:2, Return Code:NoService, Body:");
}

TEST_F(Loopback, EachRequestEndsExactlyOnce) {
    ManualClock clock;
    ReqResController controller(clock.Reader());
    LocalClient other;
    other.Connect("", 9527);
    auto answered = controller.RequestAsync(client.Peer(), 5, {}, 1000);
    auto expired = controller.RequestAsync(client.Peer(), 6, {}, 1000);
    auto cancelled = controller.RequestAsync(other.Peer(), 7, {}, 1000);
    // Losing one peer cancels just the requests sent to it; 5 and 6 went to the other peer and
    // keep waiting.
    controller.OnPeerDisconnectEvent(other.Peer());
    EXPECT_THROW(cancelled.get(), TaskCanceledError);

    // At 999 of 1000 milliseconds nothing has expired; one more reaches the limit exactly, which
    // counts as a time-out.
    clock.now += 999ms;
    controller.Update();
    EXPECT_EQ(expired.wait_for(0s), std::future_status::timeout);
    clock.now += 1ms;
    // Request 5 has used up its time as well, but its answer comes before the next Update and
    // wins. The second answer with number 0 finds the request already ended and changes nothing.
    for (const char* body : {"first", "second"})
        controller.OnReceiveResponse({5, 0, EReturnCode::Ok, body});
    controller.Update();
    EXPECT_EQ(answered.get().Body, "first");
    EXPECT_EQ(expired.get().ToString(), "Service Code:6, Number:1, Return Code:Timeout, Body:");
}

TEST_F(Loopback, HandsPayloadsToOneHandlerOfEachType) {
    Counter<10> first, twin;
    Counter<10, 1> second;
    server.RegisterOperationHandler(first);
    server.RegisterOperationHandler(second);
    EXPECT_THROW(server.RegisterOperationHandler(twin), std::invalid_argument);
    EXPECT_EQ(&second.Manager->GetHandler<Counter<10>>(), &first);
    // Both handlers of code 10 hear the first payload. `first` is unregistered before the second
    // one, so the counts end at 1 and 2.
    client.Send(10, 1, "hello");
    server.PollEvents();
    server.UnregisterOperationHandler(first);
    client.Send(10, 1, "again");
    server.PollEvents();
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 2);
    EXPECT_THROW(second.Manager->GetHandler<Counter<10>>(), std::logic_error);

    Counter<30> stranger;
    // A proxy refuses a handler of another operation code, whether its own code comes from the
    // list of handlers or is given outright.
    EXPECT_THROW(ProxyCallbackHandler(client.Peer(), std::vector<IOperationHandler*>{&first, &stranger}),
                 std::invalid_argument);
    EXPECT_THROW(ProxyCallbackHandler(client.Peer(), 10).AddHandler(stranger), std::invalid_argument);
}

TEST_F(Loopback, DisconnectsTheFarEndFirstEvenDuringAPoll) {
    std::vector<std::string> order;
    server.OnPeerDisconnectEvent.Add(&listener, [&](IGamePeer&) { order.push_back("server"); });
    client.OnDisconnectEvent.Add(&listener, [&] { order.push_back("client"); });
    server.OnReceiveEvent.Add(&listener, [](IGamePeer& peer, const IPacket&) { peer.Disconnect(); });
    // The request merely gives the server something to receive: its OnReceiveEvent disconnects the
    // peer in the middle of PollEvents.
    client.RequestAsync(0, {}, 1000);
    server.PollEvents();
    EXPECT_THAT(order, ElementsAre("client", "server"));
    EXPECT_TRUE(server.Peers().empty());
    EXPECT_THROW(client.Send(10, {}), std::logic_error);
    EXPECT_THROW(client.Connect("", 1), std::out_of_range);
    EXPECT_THROW(LocalServer().Start(9527), std::invalid_argument);
}

TEST_F(Loopback, GroupsBroadcastToTheirMembersOnly) {
    LocalClient other;
    other.Connect("", 9527);
    server.PollEvents();
    Counter<10> heard, otherHeard;
    client.RegisterOperationHandler(heard);
    other.RegisterOperationHandler(otherHeard);

    DefaultGamePeerGroup<IGamePeer> group;
    for (const auto& [id, peer] : server.Peers())
        group.AddPeer(*peer);
    // The server's end of a link has the id one above the client's end.
    const int otherId = other.Peer().Id() + 1;
    // GetPeer must succeed here, as its own failure would be an out_of_range; the invalid_argument
    // comes from adding a member twice.
    EXPECT_THROW(group.AddPeer(group.GetPeer(otherId)), std::invalid_argument);
    EXPECT_EQ(group.RemoveAll([&](const IGamePeer& peer) { return peer.Id() == otherId; }).size(), 1u);
    EXPECT_THROW(group.GetPeer(otherId), std::out_of_range);
    group.Broadcast(10, 1, "members");
    server.Broadcast(10, 1, "everyone");
    client.PollEvents();
    other.PollEvents();
    EXPECT_EQ(heard.count, 2);
    EXPECT_EQ(otherHeard.count, 1);
}

TEST(ReqResHandlerTest, AnswersFromItsTimerWhichEndsWithTheConnection) {
    // The connection owns the transport; this raw pointer is for scripting it and dangles once the
    // connection is reset.
    auto* transport = new ScriptedTransport;
    auto connection = std::make_unique<Connect>("127.0.0.1", 9, std::unique_ptr<INetwork>(transport));
    const auto handler = std::make_shared<ReqResHandler>();
    connection->AddCallBackHandler(ReqResHandler::OperationCode, handler);
    transport->Arrive(40, {{0, R"({"ServiceCode":3,"Number":8,"Body":[1]})"}});
    ASSERT_TRUE(Eventually([&] { return connection->Service(), !transport->sent.empty(); }));
    EXPECT_EQ(transport->Sent(0).Get<std::string>(1), R"({"ServiceCode":3,"Number":8,"ReturnCode":4,"Body":null})");

    const auto controller = ReqResSingletonManager::GetCurrentController();
    EXPECT_EQ(controller->Request(*ReqResHandler::PeerProxy, 0, "", 0).ReturnCode, EReturnCode::Timeout);
    // With so long a time-out, only the end of the connection can end this request within the
    // test.
    auto waiting = controller->RequestAsync(*ReqResHandler::PeerProxy, 0, "", 1e9);
    connection.reset();
    EXPECT_THROW(waiting.get(), TaskCanceledError);
    EXPECT_FALSE(ReqResHandler::PeerProxy);
}

} // namespace
} // namespace Vyperon::Orvel
