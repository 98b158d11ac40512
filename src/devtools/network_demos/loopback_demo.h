// A server and a client in one process, joined by the loopback connection, with buttons to connect, send a vector,
// ask a question and disconnect.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "network/framework/scene_operation_handler.h"
#include "network/loopback/loopback.h"

namespace Vyperon::GameServerAPI::Demo {

inline constexpr int kDemoPort = 9527;

class MyServer final : public Component {
public:
    std::vector<Handle<Orvel::SceneOperationHandler>> OperationHandlers;
    VY_FIELDS(OperationHandlers)

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override { server->PollEvents(); }
    void OnQuit() override { server->Dispose(); }

    std::vector<Orvel::IGamePeer*> GetPeers() const;

private:
    std::unique_ptr<Orvel::IGameServer> server;
};

// Lists the server's peers at the end of every frame.
class MyServerMonitor final : public Component {
public:
    void OnStart() override;
    void OnLateFrame() override;

    const std::vector<std::string>& PeerInfo() const { return _peerInfoList; }

private:
    Handle<MyServer> _target;
    std::vector<std::string> _peerInfoList;
};

class MyClient final : public Component {
public:
    std::vector<Handle<Orvel::SceneOperationHandler>> OperationHandlers;
    VY_FIELDS(OperationHandlers)

    void OnStart() override { Connect(); }
    void OnFrame() override;
    void OnLateFrame() override;

    // Replaces the client by a new one, connected.
    void Connect();
    void OnClickSendVector3();
    void OnClickSayHello();

    const std::string& Information() const { return information_; }

private:
    std::unique_ptr<Orvel::IGameClient> client;
    std::string information_;
    Vec3 v{0};
};

// Logs each vector that arrives.
class ReceiveVector3Handler final : public Orvel::SceneOperationHandler {
public:
    ByteCode OperationCode() const override { return 1; }
    void Handle(Orvel::IGamePeer& peer, const Payload& payload) override;
};

} // namespace Vyperon::GameServerAPI::Demo
