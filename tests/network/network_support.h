// What the tests of connections share: a transport and a clock that the test drives, and a wait for real sockets.
#pragma once

#include "network/framework/connect.h"

#include <thread>

namespace Vyperon::Orvel {

// Repeats the step until it answers true. The limit only keeps a failing test from hanging.
inline bool Eventually(const std::function<bool()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct ManualClock {
    Clock Reader() {
        return [this] { return now; };
    }

    std::chrono::steady_clock::time_point now;
};

class ScriptedTransport final : public INetwork {
public:
    ScriptedTransport() : INetwork(NetworkProtocol::RUDP) {}

    using INetwork::Connect;
    void Connect(const std::string& address, int port) override {
        attempts.push_back(address + ":" + std::to_string(port));
    }
    void DisConnect() override { CompleteDisConnect.Raise(); }
    void BeginSend(ByteView datagram) override {
        sent.emplace_back(datagram.begin(), datagram.end());
        CompleteSend.Raise();
    }
    void Service() override {
        for (const Bytes& message : std::exchange(incoming, {}))
            CompleteReadFromServerStream.Raise(message);
    }

    void Arrive(ByteCode code, Payload payload) { incoming.push_back(Serialize::ToFrame({code, std::move(payload)})); }
    Payload Sent(std::size_t index) const { return Serialize::FromFrame(sent.at(index))->Parameters; }

    std::vector<std::string> attempts;
    std::vector<Bytes> incoming, sent;
};

// Keeps the number under key 0 of each payload, and throws when there is none.
struct NumberRecorder final : CallbackHandler {
    void ServerCallback(const Payload& payload) override { numbers.push_back(payload.Get<int>(0)); }

    std::vector<int> numbers;
};

} // namespace Vyperon::Orvel
