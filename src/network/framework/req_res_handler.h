// Binds the process-wide request controller to one connection, and runs its update pass on a timer thread.
#pragma once

#include "network/framework/operations.h"

#include <thread>

namespace Vyperon::Orvel {

class ReqResController;
namespace ReqResPattern {
struct Request;
struct Response;
} // namespace ReqResPattern

class IReqResSender {
public:
    virtual ~IReqResSender() = default;
    virtual void Send(const ReqResPattern::Request& request) = 0;
    virtual void Send(const ReqResPattern::Response& response) = 0;
};

class ReqResHandler final : public CallbackHandler, public IReqResSender {
public:
    static constexpr std::uint8_t OperationCode = 40;

    // The server, as a peer to ask and to answer.
    class GamePeerProxy final : public Tracked, public IGamePeer {
    public:
        explicit GamePeerProxy(GameNetworkService& service) : _service(service) {}

        using IGamePeer::Send;
        int Id() const override { return 0; }
        void Send(ByteCode operationCode, const Payload& payload) override;
        void Disconnect() override;

    private:
        GameNetworkService& _service;
    };

    // The peer of the connection that was bound last; empty once that connection is gone.
    static inline Handle<GamePeerProxy> PeerProxy;

    ReqResHandler();
    ~ReqResHandler() override;

    void ServerCallback(const Payload& packet) override;
    void Send(const ReqResPattern::Request& request) override;
    void Send(const ReqResPattern::Response& response) override;

    void Stop() { timer = {}; }
    // Also cancels every waiting request.
    void Dispose();

private:
    void AfterAddService() override;
    void ReqResController_Elapsed();
    void Unbind();

    std::shared_ptr<ReqResController> _reqResController;
    std::unique_ptr<GamePeerProxy> proxy_;
    std::jthread timer;
};

} // namespace Vyperon::Orvel
