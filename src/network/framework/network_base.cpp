/*
 * Moves packets between a connection's owner and its transport, one step per Service call. Deliver
 * queues outgoing packets; Service dispatches the packets received earlier, lets SendNext pass on
 * one queued packet and then polls the transport, whose events call Receive and ReopenQueue.
 * CanSend holds back the next queued packet: SendNext clears it, and the transport's CompleteSend
 * or a failed send sets it again.
 */
#include "network/framework/network_base.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "network/framework/ip_tool.h"
#include "network/packets/codes.h"

namespace Vyperon::Orvel {
namespace {

// Such as "The packet of operation 7 with keys 6".
std::string Describe(const IPacket& packet) {
    std::vector<int> keys;
    for (const auto& [key, value] : packet.Parameters)
        keys.push_back(key);
    return fmt::format("The packet of operation {} with keys {}", packet.OperationCode, fmt::join(keys, ", "));
}

} // namespace

NetworkBase::NetworkBase(std::unique_ptr<INetwork> transport) : Network(std::move(transport)) {
    Network->CompleteConnect.Add(this, [this] { OnStatusChanged(StatusCode::Connect); });
    Network->CompleteDisConnect.Add(this, [this] { OnStatusChanged(StatusCode::Disconnect); });
    Network->CompleteSend.Add(this, &NetworkBase::ReopenQueue);
    Network->CompleteReadFromServerStream.Add(this, &NetworkBase::Receive);
}

NetworkBase::~NetworkBase() {
    EndLife();
    Log::Debug("NetworkBase Release");
}

bool NetworkBase::ConnectToServer() {
    constexpr int kDefaultPort = 23000;
    try {
        if (Network->NetworkProtocol == NetworkProtocol::WebSocket) {
            Network->Connect(Address);
            return true;
        }
        const std::vector<std::string> pieces = Split(Address, ':');
        if (pieces.size() < 2)
            throw std::invalid_argument("The address has no port: " + Address);
        if (pieces[0].empty() || pieces[1].empty())
            return false;
        // Parse resolves no names, so a host name ends here. A port that is no number falls back
        // to 23000.
        const auto host = IPTool::Parse(pieces[0]);
        if (!host) {
            Log::Info("Please supply an IP Address.");
            return false;
        }
        Network->Connect(*host, ParseNumber<int>(pieces[1]).value_or(kDefaultPort));
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

void NetworkBase::Deliver(ByteCode code, Payload dic) {
    const std::scoped_lock lock(senderMutex_);
    SocketSender.emplace_back(code, std::move(dic));
}

void NetworkBase::Service() {
    // The swap comes first, so handlers see what earlier polls received, while packets arriving
    // from now on wait for the next call. A reply that a handler delivers can still leave in this
    // call if the queue is otherwise empty, as SendNext runs afterwards.
    SocketReceiver.ChangeCurrectLine();
    for (const IPacket& packet : SocketReceiver.GetUnUseLine())
        Log::Guarded("A packet's handler failed", [&] { OnEvent(packet); });
    SendNext();
    Network->Service();
}

void NetworkBase::SendNext() {
    std::unique_lock lock(senderMutex_);
    if (SocketSender.empty() || !CanSend)
        return;
    IPacket packet = std::move(SocketSender.front());
    SocketSender.pop_front();
    // Cleared before BeginSend, which may raise CompleteSend before it returns; clearing it
    // afterwards would undo that and stall the queue.
    CanSend = false;
    // ReopenQueue takes this same non-recursive mutex and may be called from inside BeginSend, so
    // holding the lock there would deadlock.
    lock.unlock();

    if (packet.OperationCode == ByteCode(EOperationCode::ReqResTask))
        Log::Warning("Send req res task.");
    try {
        // Taken now because the packet is moved into ToFrame.
        const std::string name = Describe(packet);
        const Bytes frame = Serialize::ToFrame(std::move(packet));
        // The server would never take it, and the link would wait for it for ever.
        if (frame.size() > Serialize::kMaxClientFrameBytes) {
            Log::Error("{} was not sent: its frame has {} bytes, and a server takes at most {}.", name, frame.size(),
                       Serialize::kMaxClientFrameBytes);
            return ReopenQueue();
        }
        Network->BeginSend(frame);
    } catch (const std::exception& error) {
        Log::Error("A packet was not sent: {}", error.what());
        // The packet has already left the queue, so it is dropped and the next one gets its turn.
        ReopenQueue();
    }
}

void NetworkBase::Receive(ByteView message) {
    Log::Guarded("A message was dropped", [&] {
        if (IsHeartbeat(message))
            Network->BeginSend(kHeartbeat);
        else if (auto packet = Serialize::FromFrame(message))
            SocketReceiver.AddToCurrectLine(std::move(*packet));
    });
}

void NetworkBase::ReopenQueue() {
    const std::scoped_lock lock(senderMutex_);
    CanSend = true;
}

} // namespace Vyperon::Orvel
