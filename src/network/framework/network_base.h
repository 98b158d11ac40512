// The pump of one connection: it queues packets to send, collects received ones and moves both once per service call.
#pragma once

#include "network/framework/inetwork.h"

#include <deque>
#include <mutex>

namespace Vyperon::Orvel {

// Two lists: one takes appends, from any thread, while the other is being worked off.
template <class T>
class NetworkTempLine {
public:
    static constexpr int LineCount = 2;

    void AddToCurrectLine(T item) {
        const std::scoped_lock lock(mutex_);
        Lines[CurrectLine].push_back(std::move(item));
    }

    void ChangeCurrectLine() {
        const std::scoped_lock lock(mutex_);
        CurrectLine = GetUnUseLineIndex();
    }

    // Hands the retired line over and leaves it empty.
    std::vector<T> GetUnUseLine() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(Lines[GetUnUseLineIndex()], {});
    }

private:
    int GetUnUseLineIndex() const { return 1 - CurrectLine; }

    std::mutex mutex_;
    int CurrectLine = 0;
    std::vector<T> Lines[LineCount];
};

class NetworkBase : public Tracked {
public:
    enum class StatusCode : std::uint8_t { Connect, Disconnect };

    explicit NetworkBase(std::unique_ptr<INetwork> transport);
    ~NetworkBase() override;

    // Starts to connect to Address. False, with a log line, when the attempt could not be started.
    bool ConnectToServer();
    void DisConnect() { Network->DisConnect(); }

    // Queues a packet; safe on any thread.
    void Deliver(ByteCode code, Payload dic);

    // Dispatches what the last call received, sends at most one packet and polls the transport.
    void Service();

    // "host:port", or a URI for WebSocket.
    std::string Address;

protected:
    virtual void OnStatusChanged(StatusCode) {}
    virtual void OnEvent(const IPacket&) {}

private:
    void SendNext();
    void Receive(ByteView message);
    void ReopenQueue();

    std::unique_ptr<INetwork> Network;
    NetworkTempLine<IPacket> SocketReceiver;
    std::mutex senderMutex_;
    std::deque<IPacket> SocketSender;
    bool CanSend = true;
};

} // namespace Vyperon::Orvel
