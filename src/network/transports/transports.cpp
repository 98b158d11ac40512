// The stream, datagram and WebSocket transports. Their sockets are polled in Service, so messages are handed over
// in order and on the connection's own thread.
#include "network/transports/transports.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "network/framework/ip_tool.h"
#include "network/transports/rudp.h"

#include <deque>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace Vyperon::Orvel {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using asio::ip::udp;
using ErrorCode = boost::system::error_code;

// Holds what the three socket transports below share. As a base member, context_ is destroyed
// after the sockets and sessions of the derived classes, which refer to it.
class SocketTransport : public INetwork {
protected:
    SocketTransport(Orvel::NetworkProtocol protocol, TransportSettings settings)
        : INetwork(protocol), settings_(std::move(settings)) {}

    template <class Protocol>
    typename Protocol::endpoint EndPointOf(const std::string& target, int port) const {
        // The range is checked before the cast below, which would otherwise wrap: 70000 would
        // become port 4464. An address that make_address cannot parse throws as well.
        if (!std::in_range<std::uint16_t>(port))
            throw std::invalid_argument(fmt::format("{} is no port.", port));
        std::string address;
        IPTool::IOSCheck(target, address, settings_.nat64);
        return {asio::ip::make_address(address), static_cast<std::uint16_t>(port)};
    }

    const TransportSettings settings_;
    asio::io_context context_;
};

// There is no framing on the stream: each read is handed over as one message.
class Tcp final : public SocketTransport {
public:
    explicit Tcp(TransportSettings settings) : SocketTransport(NetworkProtocol::TCP, std::move(settings)) {}

    using INetwork::Connect;
    // Blocks until the server answers or the attempt fails. Success raises CompleteConnect before
    // the call returns; failure goes through Fail and raises CompleteDisConnect instead.
    void Connect(const std::string& address, int port) override {
        ErrorCode error;
        // Assigning a fresh socket closes an earlier connection without raising CompleteDisConnect
        // for it.
        tcpClient = tcp::socket(context_);
        if (tcpClient.connect(EndPointOf<tcp>(address, port), error))
            return Fail(error);
        tcpClient.set_option(tcp::no_delay(true));
        CompleteConnect.Raise();
    }

    void BeginSend(ByteView datagram) override {
        if (tcpClient.is_open()) {
            ErrorCode error;
            // Service leaves the socket non-blocking, and in that mode a full send buffer would
            // stop the write partway with would_block. In blocking mode write returns once all
            // bytes are handed over or an error occurs, so a slow server can hold up the caller.
            tcpClient.non_blocking(false, error);
            asio::write(tcpClient, asio::buffer(datagram.data(), datagram.size()), error);
            if (error)
                Log::Error("{}", error.message());
        }
        // Raised after a failed write and on a closed socket too, so it does not prove delivery.
        CompleteSend.Raise();
    }

    void DisConnect() override {
        tcpClient = tcp::socket(context_);
        CompleteDisConnect.Raise();
    }

    // Reads until nothing is waiting. The loop tests is_open again on each pass because a handler
    // of the raised event may have disconnected.
    void Service() override {
        while (tcpClient.is_open()) {
            ErrorCode error;
            tcpClient.non_blocking(true, error);
            const std::size_t size = tcpClient.read_some(asio::buffer(buffer_), error);
            if (error == asio::error::would_block)
                return;
            // The server closed its side in good order, which is logged as information; other
            // errors go through Fail.
            if (error == asio::error::eof) {
                Log::Info("Get Packet Length = 0");
                return DisConnect();
            }
            if (error)
                return Fail(error);
            // The view points into buffer_, which the next read overwrites, so a handler that
            // needs the bytes later has to copy them.
            CompleteReadFromServerStream.Raise({buffer_.data(), size});
        }
    }

private:
    // The most that one read hands over: 50000 waiting bytes arrive as at least two messages.
    static constexpr std::size_t BufferSize = 40960;

    void Fail(const ErrorCode& error) {
        Log::Error("{}", error.message());
        DisConnect();
    }

    tcp::socket tcpClient{context_};
    Bytes buffer_ = Bytes(BufferSize);
};

// Plain datagrams, with a connect request and a keep-alive of their own.
class Udp final : public SocketTransport {
public:
    explicit Udp(TransportSettings settings) : SocketTransport(NetworkProtocol::UDP, std::move(settings)) {}

    using INetwork::Connect;
    // Sends the request and returns; CompleteConnect comes later, from Service, when the answer is
    // read. A call made before acceptance starts the attempt over on a new socket, and one made
    // after it does nothing.
    void Connect(const std::string& addr, int port) override {
        Log::Info("<color=darkblue>Udp.Connect=>addr={},port={}</color>", addr, port);
        if (isAccepted_)
            return;
        // A connected socket takes datagrams from the server only.
        udpClient = udp::socket(context_);
        udpClient.connect(EndPointOf<udp>(addr, port));
        udpClient.non_blocking(true);
        MaintainConnecting_Start();
        Send(UdpProtocol::ReqConnect);
    }

    // Datagrams offered before the server has accepted are dropped, yet CompleteSend is raised for
    // them as well.
    void BeginSend(ByteView datagram) override {
        if (isAccepted_)
            Send(datagram);
        CompleteSend.Raise();
    }

    void DisConnect() override {
        // The farewell has to go out before the socket is replaced below, since the new one is
        // closed. An attempt that was never accepted sends none.
        if (std::exchange(isAccepted_, false))
            Send(UdpProtocol::ReqDisconnect);
        udpClient = udp::socket(context_);
        CompleteDisConnect.Raise();
    }

    // Drains the socket first and looks at the deadline once nothing is waiting, so a datagram
    // that arrived in time counts even if Service is called late. DisConnect leaves a closed
    // socket, which ends the loop.
    void Service() override {
        while (udpClient.is_open()) {
            ErrorCode error;
            const ByteView datagram(buffer_.data(), udpClient.receive(asio::buffer(buffer_), 0, error));
            if (error == asio::error::would_block)
                return MaintainConnecting();
            if (error) {
                Log::Error("{}", error.message());
                DisConnect();
            } else if (isAccepted_) {
                udpMaintainConnecting = true;
                CompleteReadFromServerStream.Raise(datagram);
            } else {
                // Until the link is accepted, the first datagram to arrive is taken as the answer
                // to the request and is not passed on as a message.
                onCompleteConnect(datagram);
            }
        }
    }

private:
    static constexpr std::chrono::milliseconds Tick_MainConnecting{5000};
    // Larger than the biggest UDP payload over IPv4, 65507 bytes, so no datagram is cut short.
    static constexpr std::size_t kMaxDatagramBytes = 65536;

    void Send(ByteView datagram) {
        ErrorCode error;
        udpClient.send(asio::buffer(datagram.data(), datagram.size()), 0, error);
        if (error)
            Log::Error("Begin Send Socket Error : {}", error.message());
    }

    // The first byte decides and the rest is ignored. An empty or different answer ends the
    // attempt.
    void onCompleteConnect(ByteView answer) {
        if (answer.empty() || answer[0] != UdpProtocol::kAccepted)
            return DisConnect();
        isAccepted_ = true;
        MaintainConnecting_Start();
        CompleteConnect.Raise();
    }

    void MaintainConnecting_Start() {
        udpMaintainConnecting = false;
        nextTick_ = settings_.clock() + Tick_MainConnecting;
    }

    // A whole period without a datagram ends the link, or the attempt.
    void MaintainConnecting() {
        // The flag covers a whole period, so silence is noticed with a delay. With a period
        // starting at 0 s and the last datagram at 1 s, the check at 5 s starts another period and
        // the one at 10 s disconnects. An attempt never sets the flag, so it ends at its first
        // deadline.
        if (settings_.clock() < nextTick_)
            return;
        if (udpMaintainConnecting)
            MaintainConnecting_Start();
        else
            DisConnect();
    }

    udp::socket udpClient{context_};
    Bytes buffer_ = Bytes(kMaxDatagramBytes);
    bool isAccepted_ = false;
    bool udpMaintainConnecting = false;
    std::chrono::steady_clock::time_point nextTick_;
};

// Binary WebSocket messages. One connection reports its end at most once.
class WebSocketLis final : public SocketTransport {
public:
    explicit WebSocketLis(TransportSettings settings)
        : SocketTransport(NetworkProtocol::WebSocket, std::move(settings)) {}

    using INetwork::Connect;
    void Connect(const std::string& uri) override {
        constexpr std::string_view kScheme = "ws://";
        const std::size_t colon = uri.find(':', kScheme.size());
        const std::size_t slash = uri.find('/', colon);
        if (!uri.starts_with(kScheme) || slash == std::string::npos)
            throw std::invalid_argument("Expected ws://address:port/path, not " + uri);
        // A port that does not parse becomes -1, which EndPointOf refuses. Whatever can throw for
        // a bad address happens before Close, so the current session survives it.
        const tcp::endpoint server =
            EndPointOf<tcp>(uri.substr(kScheme.size(), colon - kScheme.size()),
                            ParseNumber<int>(uri.substr(colon + 1, slash - colon - 1)).value_or(-1));
        Close();
        SetFireDisconnectTrigger();
        mWebSocket = std::make_shared<Session>(context_);
        // An IPv6 address goes in brackets so that its colons are not confused with the one before
        // the port.
        const std::string host = fmt::format(fmt::runtime(server.address().is_v6() ? "[{0}]:{1}" : "{0}:{1}"),
                                             server.address().to_string(), server.port());
        // Connecting and the handshake are started here but finish in Service. Each step goes on
        // only if its session is still the current one.
        mWebSocket->stream.next_layer().async_connect(server, Then([this, host, path = uri.substr(slash)] {
                                                          mWebSocket->stream.async_handshake(
                                                              host, path, Then([this] { OnOpen(); }));
                                                      }));
    }

    void BeginSend(ByteView datagram) override {
        if (mWebSocket && mWebSocket->stream.is_open()) {
            // The bytes are copied because the write outlives this call. A stream allows one write
            // at a time, so just the message that finds the outbox empty starts one; later ones
            // wait for WriteNext to reach them.
            mWebSocket->outbox.emplace_back(datagram.begin(), datagram.end());
            if (mWebSocket->outbox.size() == 1)
                WriteNext();
        }
        CompleteSend.Raise();
    }

    // The session is gone before the event is raised, so a handler may call Connect at once
    // without its new session being closed here.
    void DisConnect() override {
        Close();
        CheckAndFireDisconnect();
    }

    void Service() override {
        // A context that has run out of work is stopped, and poll would then return without
        // running anything. poll runs the handlers that are ready and does not wait.
        context_.restart();
        context_.poll();
    }

private:
    // What belongs to one connection. A reconnect gets a new session, so unsent messages and
    // half-read data do not carry over.
    struct Session {
        explicit Session(asio::io_context& context) : stream(context) {
            using namespace std::chrono_literals;
            // Pings keep a quiet but living link from reaching the idle limit. The handshake limit
            // does not cover the TCP connect that comes before it.
            stream.set_option(websocket::stream_base::timeout{
                .handshake_timeout = 10s, .idle_timeout = 20s, .keep_alive_pings = true});
            // A longer message fails the read, and that ends the connection.
            stream.read_message_max(Serialize::kMaxGraphBytes);
            stream.binary(true);
        }

        websocket::stream<tcp::socket, false> stream;
        boost::beast::flat_buffer inbox;
        std::deque<Bytes> outbox;
    };

    // Keeps its session alive until the operation ends, and goes on only if that is still the current one.
    struct Completion {
        // The defaulted second parameter lets one type serve connect and handshake, which pass
        // just an error, and reads and writes, which also pass a size.
        void operator()(ErrorCode error, std::size_t = 0) const {
            // Closing a socket completes its pending operations with an error. By then mWebSocket
            // is null or a newer session, so those late results cannot end the new connection.
            if (session != transport->mWebSocket)
                return;
            if (!error)
                return next();
            Log::Info("{}", error == websocket::error::closed ? "OnClose" : "OnError");
            transport->DisConnect();
        }

        WebSocketLis* transport;
        std::shared_ptr<Session> session;
        Action next;
    };

    Completion Then(Action next) { return {this, mWebSocket, std::move(next)}; }

    void OnOpen() {
        Log::Info("WebSocket isOpen= {}", mWebSocket->stream.is_open());
        // Reading starts before the event is raised, because a handler may disconnect and leave
        // mWebSocket null.
        ReadNext();
        CompleteConnect.Raise();
    }

    void ReadNext() {
        mWebSocket->stream.async_read(mWebSocket->inbox, Then([this] {
                                          const auto* data =
                                              static_cast<const std::uint8_t*>(mWebSocket->inbox.data().data());
                                          // The message is copied and the inbox emptied so that
                                          // the next read can start before the handler runs; the
                                          // handler may close the session. Text messages are read
                                          // and dropped.
                                          const Bytes message(data, data + mWebSocket->inbox.size());
                                          const bool isBinary = mWebSocket->stream.got_binary();
                                          mWebSocket->inbox.clear();
                                          ReadNext();
                                          if (isBinary)
                                              CompleteReadFromServerStream.Raise(message);
                                      }));
    }

    void WriteNext() {
        // The front message stays in the outbox until its write ends, because the stream reads
        // from its memory. Appending to a deque does not move the elements already there.
        mWebSocket->stream.async_write(asio::buffer(mWebSocket->outbox.front()), Then([this] {
                                           mWebSocket->outbox.pop_front();
                                           if (!mWebSocket->outbox.empty())
                                               WriteNext();
                                       }));
    }

    // Clears mWebSocket first, which makes pending completions stale, then closes the TCP socket
    // without a WebSocket closing handshake. With no session it does nothing.
    void Close() {
        ErrorCode ignored;
        if (const auto session = std::exchange(mWebSocket, nullptr))
            session->stream.next_layer().close(ignored);
    }

    void SetFireDisconnectTrigger() { needFireDisconnect = true; }

    void CheckAndFireDisconnect() {
        // The flag is cleared before the event is raised, so a handler that connects again arms it
        // anew and the new value is kept.
        if (std::exchange(needFireDisconnect, false))
            CompleteDisConnect.Raise();
    }

    std::shared_ptr<Session> mWebSocket;
    bool needFireDisconnect = false;
};

} // namespace

std::unique_ptr<INetwork> MakeTransport(NetworkProtocol protocol, TransportSettings settings) {
    switch (protocol) {
    case NetworkProtocol::TCP:
        return std::make_unique<Tcp>(std::move(settings));
    case NetworkProtocol::UDP:
        return std::make_unique<Udp>(std::move(settings));
    case NetworkProtocol::WebSocket:
        return std::make_unique<WebSocketLis>(std::move(settings));
    case NetworkProtocol::RUDP:
        return std::make_unique<RUdp>(std::move(settings.connectionKey));
    }
    // Reached by a value outside the enumeration, for instance one cast from a number.
    throw std::invalid_argument("There is no such network protocol.");
}

} // namespace Vyperon::Orvel
