// Owns the one connection to the game server and its handlers, and services it once a frame.
#pragma once

#include "engine/scene/component.h"
#include "network/framework/inetwork.h"
#include "network/framework/operations.h"
#include "network/gameserver/handlers.h"

namespace Vyperon {

namespace Orvel {
class _System;
class Connect;
class ReqResHandler;
} // namespace Orvel

namespace Server {

class Network final : public Component, public Orvel::IGamePeer, public Orvel::IOperationManager {
public:
    // Replaces the connection by a new one, not yet connecting. Throws std::invalid_argument for a bad address.
    void Init(const std::string& address, int port, Orvel::NetworkProtocol protocol);
    void Init(std::shared_ptr<Orvel::Connect> connection);
    // Safe from inside a packet's handler.
    void CloseConnect();
    // As of the last frame.
    bool IsConnect() const { return isConnect_; }

    // These act on the current connection, and do nothing while there is none.
    void AddCallbackHandler(ByteCode operationCode, std::shared_ptr<Orvel::CallbackHandler> handler);
    void ClearCallBackHandler(ByteCode code);
    // Adds the handler to the current connection and to every later one.
    void AddLastingHandler(ByteCode operationCode, std::shared_ptr<Orvel::CallbackHandler> handler);

    using IGamePeer::Send;
    int Id() const override { return 0; }
    void Send(ByteCode operationCode, const Payload& dict) override;
    void Disconnect() override;

    void Register(Orvel::IOperationHandler& handler) override;
    void Unregister(Orvel::IOperationHandler& handler) override;
    void HandlePacket(Orvel::IGamePeer& peer, ByteCode operationCode, const Payload& payload) override;

    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    // Those of the latest connection; empty before the first.
    Handle<Orvel::_System> SystemHandler;
    Handle<Vyperon::GamingHandler> GamingHandler;
    Handle<Vyperon::LobbyHandler> LobbyHandler;
    Handle<Vyperon::ToArenaHandler> ToArenaHandler;
    Handle<Orvel::ReqResHandler> ReqResHandler;

private:
    template <class T, class... Args>
    T* Install(ByteCode operationCode, Args&... args);
    void RegisterSceneHandlers();
    Orvel::ProxyCallbackHandler* FindProxy(ByteCode operationCode) const;

    std::shared_ptr<Orvel::Connect> mConnect;
    bool isConnect_ = false;
    std::vector<std::pair<std::uint8_t, std::shared_ptr<Orvel::CallbackHandler>>> lastingHandlers_;
    std::map<std::uint8_t, std::shared_ptr<Orvel::ProxyCallbackHandler>> _callbacks;
};

} // namespace Server

// Raises the disconnect event of GameSystemEvents when the link has been down too long, once for each switch-on.
class NetworkExceptionHanlder final : public Component {
public:
    float MaxTimer = 30;
    bool StartTimer = false;
    float MaxTimer_Gaming = 5;
    bool StartTimer_Gaming = false;
    VY_FIELDS(MaxTimer, MaxTimer_Gaming, StartTimer_Gaming)

    // Switches the match watchdog on or off, counting from 0.
    void WatchGaming(bool isOn);

    void OnStart() override;
    void OnFrame() override;

private:
    void Watch(bool& isOn, float& seconds, float limitSeconds) const;

    Handle<Server::Network> Connect;
    float Timer = 0;
    float Timer_Gaming = 0;
};

} // namespace Vyperon
