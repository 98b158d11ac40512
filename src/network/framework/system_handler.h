// A connection's system handler: it keeps the connected flag and spaces connect attempts. It receives no packets.
#pragma once

#include "network/framework/callback_handler.h"
#include "network/framework/inetwork.h"

namespace Vyperon::Orvel {

class _System final : public CallbackHandler {
public:
    static constexpr std::uint8_t OperatorCode = 254;

    explicit _System(Clock clock = std::chrono::steady_clock::now) : clock_(std::move(clock)) {}

    // An attempt opens a window in which further calls do nothing. The first call after it only closes the window.
    void ConnectToServer();
    void CloseConnect();
    bool IsConnect() const { return isConnect; }

    void ServerCallback(const Payload&) override {}

    Event<> Connect;
    Event<> Disconnect;

private:
    static constexpr std::chrono::seconds ConnectToServerLimit{5};

    void AfterAddService() override;
    void connect();
    void disConnect();

    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> windowStart_;
    bool isConnect = false;
};

} // namespace Vyperon::Orvel
