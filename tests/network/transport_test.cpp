// Each transport against a real listener on loopback.
#include "engine/core/log.h"
#include "network/transports/rudp_host.h"
#include "network/transports/transports.h"
#include "tests/network/network_support.h"

#include <future>
#include <numeric>
#include <random>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <enet/enet.h>
#include <gmock/gmock.h>

namespace Vyperon::Orvel {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using testing::ElementsAre;

const auto kLoopback = asio::ip::address_v4::loopback();

// A Connect with a recorder on operation 7 and counters of how often the link opened and ended.
// The recorder keeps the number under key 0 of a packet.
struct Client : Tracked {
    Client(int port, NetworkProtocol protocol, TransportSettings settings = {})
        : connection("127.0.0.1", port, protocol, std::move(settings)) {
        connection.AddCallBackHandler(7, recorder);
        connection.gameService.ConnectFromServer.Add(this, [this] { ++connects; });
        connection.gameService.DisconnectFromServer.Add(this, [this] { ++disconnects; });
        // Connecting comes last because it can end at once: a refused TCP port is already reported
        // when the constructor returns, and a later subscription would miss it.
        connection.gameService.ConnectToServer();
    }

    bool ServeUntil(const std::function<bool()>& condition) {
        return Eventually([&] { return connection.Service(), condition(); });
    }

    // The server answers one frame with itself and then closes the link.
    void ExpectEchoThenClose() {
        ASSERT_TRUE(ServeUntil([&] { return connects == 1; }));
        connection.gameService.Deliver(7, {{0, 42}});
        ASSERT_TRUE(ServeUntil([&] { return disconnects > 0 && !recorder->numbers.empty(); }));
        // One more turn after the end would bring out a second report of it, or a second number.
        connection.Service();
        EXPECT_THAT(recorder->numbers, ElementsAre(42));
        EXPECT_EQ(disconnects, 1);
    }

    Connect connection;
    std::shared_ptr<NumberRecorder> recorder = std::make_shared<NumberRecorder>();
    int connects = 0, disconnects = 0;
};

// Peers of 127.0.0.2 that connect and never say a word, and connect again whenever they are dropped.
class SilentCrowd {
public:
    // Binds all its peers to one address, so that the server counts them together, and starts
    // `size` attempts at once. The local port is left at zero for the system to choose.
    SilentCrowd(int port, int size, const char* address = "127.0.0.2")
        : server_{.host = 0, .port = static_cast<enet_uint16>(port)} {
        ENetAddress local{};
        enet_address_set_host_ip(&local, address);
        enet_address_set_host_ip(&server_, "127.0.0.1");
        host_.reset(enet_host_create(&local, size, 1, 0, 0));
        for (int i = 0; i < size; ++i)
            enet_host_connect(host_.get(), &server_, 1, 0);
    }

    void Service() {
        for (ENetEvent event; enet_host_service(host_.get(), &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                // Marks the peer as connected. ENet also reports a disconnect for an attempt that
                // never got through; such a peer has no mark, so it adds to `drops` without
                // lowering `connected`.
                event.peer->data = this;
                mostAtOnce = std::max(mostAtOnce, ++connected);
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                connected -= std::exchange(event.peer->data, nullptr) ? 1 : 0;
                ++drops;
                enet_host_connect(host_.get(), &server_, 1, 0);
            }
        }
    }

    int connected = 0, mostAtOnce = 0, drops = 0;

private:
    ENetAddress server_;
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_{nullptr, enet_host_destroy};
};

// Holds a listener and a datagram socket on ports the system picks, with which a test plays the
// server or the relay. `remote` is whoever wrote last, so a test must receive before it answers.
struct Transport : testing::Test {
    // Passes datagrams between the server and whoever else writes, and drops a fifth of them.
    void Relay(int serverPort) {
        const udp::endpoint server(kLoopback, serverPort);
        while (datagrams.available() > 0) {
            udp::endpoint sender;
            const std::size_t size = datagrams.receive_from(asio::buffer(buffer), sender);
            // Anyone but the server is taken for the client, and the server's datagrams go to the
            // last of them; hence the relay serves one client at a time.
            if (sender != server)
                remote = sender;
            if (chance() % 5 != 0)
                datagrams.send_to(asio::buffer(buffer, size), sender == server ? remote : server);
        }
    }

    // Blocks until a datagram comes, and keeps its sender for Answer.
    Bytes Receive() { return {buffer.begin(), buffer.begin() + datagrams.receive_from(asio::buffer(buffer), remote)}; }
    void Answer(const Bytes& bytes) { datagrams.send_to(asio::buffer(bytes), remote); }

    asio::io_context context;
    tcp::acceptor acceptor{context, {kLoopback, 0}};
    udp::socket datagrams{context, {kLoopback, 0}};
    udp::endpoint remote;
    // Round brackets give 65536 zero bytes, room for the largest UDP datagram; braces would be
    // read as a list of one value.
    Bytes buffer = Bytes(65536);
    // The fixed seed gives the same draws in each run, though which datagram meets which draw
    // depends on timing.
    std::minstd_rand chance{7};
};

TEST_F(Transport, ReliableUdpKeepsEverythingInOrderThroughLoss) {
    const auto server = RUdpHost::Listen("127.0.0.1", 0, "the key");
    const auto echo = [&] {
        Relay(server->Port());
        while (const auto event = server->Poll())
            if (event->kind == RUdpHost::Event::Kind::Received)
                server->Send(event->peer, event->message);
    };
    // The client dials the relay's port, so both directions pass through Relay and its losses.
    Client client(datagrams.local_endpoint().port(), NetworkProtocol::RUDP, {.connectionKey = "the key"});
    ASSERT_TRUE(client.ServeUntil([&] { return echo(), client.connects == 1; }));

    std::vector<int> numbers(60);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (const int number : numbers) {
        Bytes padding(number % 20 == 0 ? 5000 : 0); // Some frames need several datagrams.
        // Numbers 0, 20 and 40 get the 5000 bytes. std::ref lets the shared generator advance; a
        // copy would start each padding from the same state.
        std::ranges::generate(padding, std::ref(chance));
        client.connection.gameService.Deliver(7, {{0, number}, {1, padding}});
    }
    ASSERT_TRUE(client.ServeUntil([&] { return echo(), client.recorder->numbers.size() == numbers.size(); }));
    EXPECT_EQ(client.recorder->numbers, numbers);
}

TEST_F(Transport, ReliableUdpRefusesAWrongKeyAndReportsAClose) {
    const auto server = RUdpHost::Listen("127.0.0.1", 0, "the key");
    Client intruder(server->Port(), NetworkProtocol::RUDP, {.connectionKey = "the kez"});
    intruder.connection.gameService.Deliver(7, {{0, 1}});
    ASSERT_TRUE(intruder.ServeUntil([&] { return intruder.disconnects == 1; }));
    EXPECT_EQ(intruder.connects, 0);
    EXPECT_FALSE(server->Poll());

    Client client(server->Port(), NetworkProtocol::RUDP, {.connectionKey = "the key"});
    std::optional<RUdpHost::Event> event;
    ASSERT_TRUE(Eventually([&] { return (event = server->Poll()).has_value(); })) << "needs no poll by the client";
    // The answer is sent and the link closed before the client is serviced once. Nothing echoes
    // here: the 42 that the client waits for is this one, and the close must not overtake it.
    server->Send(event->peer, Serialize::ToFrame({7, {{0, 42}}}));
    server->Close(event->peer);
    client.ExpectEchoThenClose();
}

// A keyed client gets in while 300 peers of another address try to hold every slot without the key.
TEST_F(Transport, ReliableUdpLetsSilentPeersHoldFewSlotsAndBriefly) {
    const auto server = RUdpHost::Listen("127.0.0.1", 0, "the key");
    SilentCrowd crowd(server->Port(), 300);
    // The keyed client dials only after a silent peer has been dropped, when the crowd is already
    // pressing on the server.
    ASSERT_TRUE(Eventually([&] { return crowd.Service(), crowd.drops > 0; }));

    const auto client = RUdpHost::Dial("127.0.0.1", server->Port(), "the key");
    int admitted = 0;
    bool isAnswered = false;
    ASSERT_TRUE(Eventually([&] {
        crowd.Service();
        // `++admitted` is never zero here, so it just counts the connection on the way to the
        // heartbeat, which gives the client something to receive.
        while (const auto event = server->Poll())
            if (event->kind == RUdpHost::Event::Kind::Connected && ++admitted)
                server->Send(event->peer, kHeartbeat);
        while (const auto event = client->Poll())
            isAnswered = isAnswered || event->kind == RUdpHost::Event::Kind::Received;
        return isAnswered;
    }));
    EXPECT_EQ(admitted, 1) << "only the client with the key";
    EXPECT_LE(crowd.mostAtOnce, RUdpHost::kMostUnkeyedPeersPerAddress);
}

// Silent peers from twenty addresses, each as many as an address may have, and again whenever dropped: ten keyed
// clients, one after another, all get in.
TEST_F(Transport, ReliableUdpLetsNoCrowdOfManyAddressesKeepAKeyedClientOut) {
    const auto server = RUdpHost::Listen("127.0.0.1", 0, "the key");
    std::vector<std::unique_ptr<SilentCrowd>> crowds;
    for (int i = 0; i < 20; ++i)
        crowds.push_back(std::make_unique<SilentCrowd>(server->Port(), RUdpHost::kMostUnkeyedPeersPerAddress,
                                                       fmt::format("127.0.0.{}", i + 2).c_str()));
    const auto serviceCrowds = [&] {
        for (const auto& crowd : crowds)
            crowd->Service();
    };
    ASSERT_TRUE(Eventually([&] { return serviceCrowds(), crowds[0]->connected > 0; }));

    int admitted = 0;
    for (int i = 0; i < 10; ++i) {
        const auto client = RUdpHost::Dial("127.0.0.1", server->Port(), "the key");
        bool isIn = false;
        ASSERT_TRUE(Eventually([&] {
            serviceCrowds();
            while (const auto event = server->Poll())
                admitted += event->kind == RUdpHost::Event::Kind::Connected;
            while (const auto event = client->Poll())
                isIn = isIn || event->kind == RUdpHost::Event::Kind::Connected;
            return isIn;
        })) << "client "
            << i;
    }
    // A client can learn that it is in before the server's own event is polled, so the last
    // admission may still be on its way here.
    EXPECT_TRUE(Eventually([&] {
        while (const auto event = server->Poll())
            admitted += event->kind == RUdpHost::Event::Kind::Connected;
        return admitted == 10;
    }));
}

// A frame larger than a server takes is kept back, so that the link does not wait for it for ever.
TEST_F(Transport, ReliableUdpKeepsBackAFrameTooLargeForTheServer) {
    const Log::Capture log;
    const auto server = RUdpHost::Listen("127.0.0.1", 0, "the key");
    const auto echo = [&] {
        while (const auto event = server->Poll())
            if (event->kind == RUdpHost::Event::Kind::Received)
                server->Send(event->peer, event->message);
    };
    Client client(server->Port(), NetworkProtocol::RUDP, {.connectionKey = "the key"});
    ASSERT_TRUE(client.ServeUntil([&] { return echo(), client.connects == 1; }));
    // The noise alone is as long as the largest frame, so the number and the rest of the packet
    // push the frame over the limit. Packet 2 has to arrive all the same.
    Bytes noise(Serialize::kMaxClientFrameBytes);
    std::ranges::generate(noise, std::ref(chance));
    client.connection.gameService.Deliver(7, {{0, 1}, {1, noise}});
    client.connection.gameService.Deliver(7, {{0, 2}});
    ASSERT_TRUE(client.ServeUntil([&] { return echo(), !client.recorder->numbers.empty(); }));
    EXPECT_THAT(client.recorder->numbers, ElementsAre(2));
    EXPECT_TRUE(log.Contains("The packet of operation 7 with keys 0, 1 was not sent: its frame has "));
}

TEST_F(Transport, TcpExchangesFramesAndReportsRefusal) {
    const int port = acceptor.local_endpoint().port();
    const auto server = std::async(std::launch::async, [&] {
        // The socket lives in this lambda, so the link closes right after the echo. The single
        // receive counts on the small frame arriving in one piece.
        tcp::socket socket = acceptor.accept();
        socket.send(asio::buffer(buffer, socket.receive(asio::buffer(buffer))));
    });
    Client(port, NetworkProtocol::TCP).ExpectEchoThenClose();
    // The thread uses the acceptor and the buffer, so it has to finish before the acceptor is
    // closed.
    server.wait();

    acceptor.close();
    const Client refused(port, NetworkProtocol::TCP);
    EXPECT_EQ(refused.connects, 0);
    EXPECT_EQ(refused.disconnects, 1);
}

TEST_F(Transport, WebSocketExchangesFramesAndEndsOnce) {
    const auto server = std::async(std::launch::async, [&] {
        // `false` leaves out message compression. The stream goes out of scope after its write
        // with no closing handshake, so the client has to treat the bare end of the socket as a
        // disconnect.
        boost::beast::websocket::stream<tcp::socket, false> stream(acceptor.accept());
        boost::beast::flat_buffer message;
        stream.accept();
        stream.read(message);
        // A Beast stream writes text unless told otherwise, and frames are binary.
        stream.binary(true);
        stream.write(message.data());
    });
    Client client(acceptor.local_endpoint().port(), NetworkProtocol::WebSocket);
    client.ExpectEchoThenClose();
    client.connection.Dispose();
    EXPECT_EQ(client.disconnects, 1);
}

TEST_F(Transport, UdpHearsOnlyItsServerAndEndsInSilence) {
    ManualClock clock;
    Client client(datagrams.local_endpoint().port(), NetworkProtocol::UDP, {.clock = clock.Reader()});
    EXPECT_THAT(Receive(), testing::ElementsAreArray(UdpProtocol::ReqConnect));
    Answer({UdpProtocol::kAccepted});
    ASSERT_TRUE(client.ServeUntil([&] { return client.connects == 1; }));

    // A well-formed frame from a stranger's socket is sent before the server's echo; had the
    // client accepted it, 666 would be recorded.
    udp::socket(context, {kLoopback, 0}).send_to(asio::buffer(Serialize::ToFrame({7, {{0, 666}}})), remote);
    client.connection.gameService.Deliver(7, {{0, 42}});
    client.connection.Service();
    Answer(Receive());
    ASSERT_TRUE(client.ServeUntil([&] { return !client.recorder->numbers.empty(); }));
    EXPECT_THAT(client.recorder->numbers, ElementsAre(42));

    // Five seconds of silence leave the link up and ten end it, so the limit lies above five and
    // at most at ten.
    for (const int disconnects : {0, 1}) {
        clock.now += std::chrono::seconds(5);
        client.connection.Service();
        ASSERT_EQ(client.disconnects, disconnects);
    }
    // This is the next datagram after the echoed frame: the client sent nothing else during the
    // silence.
    EXPECT_THAT(Receive(), testing::ElementsAreArray(UdpProtocol::ReqDisconnect));
}

TEST_F(Transport, UdpReportsARefusalAsADisconnect) {
    Client client(datagrams.local_endpoint().port(), NetworkProtocol::UDP);
    Receive();
    Answer({0});
    ASSERT_TRUE(client.ServeUntil([&] { return client.disconnects == 1; }));
    EXPECT_EQ(client.connects, 0);
}

} // namespace
} // namespace Vyperon::Orvel
