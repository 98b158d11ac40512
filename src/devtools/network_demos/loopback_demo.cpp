/*
 * MyServer starts a local server on kDemoPort, and MyClient connects to that port under this
 * machine's name. Neither works by itself: both poll their events every frame, and the buttons in
 * MyClient's OnFrame send through the current client. Scene handlers are registered on both ends
 * by RegisterAll. The server is made in OnCreated and used in OnStart, so that order has to hold.
 */
#include "devtools/network_demos/loopback_demo.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/immediate_gui.h"
#include "foundation/util/main_thread_task_awaiter.h"

#include "engine/core/json.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Vyperon::GameServerAPI::Demo {
namespace {

constexpr std::uint16_t kHelloService = 0;
constexpr double kRequestTimeoutMs = 1000;
// Beside the buttons: what the client and the server's monitor know.
constexpr float kInfoLeft = 240, kInfoWidth = 1200, kInfoHeight = 60;

// Empty handles in the scene's list are skipped.
void RegisterAll(Orvel::GameEndPoint& endPoint, const std::vector<Handle<Orvel::SceneOperationHandler>>& handlers) {
    for (const auto& handler : handlers)
        if (handler)
            endPoint.RegisterOperationHandler(*handler);
}

// A LocalPeer describes itself; another kind of peer shows just its id, such as "Id:3".
std::string PeerText(const Orvel::IGamePeer& peer) {
    if (const auto* local = dynamic_cast<const Orvel::LocalPeer*>(&peer))
        return local->ToString();
    return fmt::format("Id:{0}", peer.Id());
}

} // namespace

void MyServer::OnCreated() {
    auto local = std::make_unique<Orvel::LocalServer>();
    // Subscribed before Start, so that no request to connect can come in without someone to accept
    // it.
    local->OnPeerRequireConnectEvent.Add(this, [](const Orvel::LocalServer::ConnectRequest& request) {
        Log::Info("Receive connection request.");
        request.Accept();
    });
    local->Start(kDemoPort);
    local->RegisterResReqHandler(kHelloService, [](const Orvel::RequestEventArgs&) { return Json("Bye"); });
    server = std::move(local);
}

void MyServer::OnStart() {
    RegisterAll(*server, OperationHandlers);
}

// The pointers are borrowed from the server, so use them at once and do not keep them.
std::vector<Orvel::IGamePeer*> MyServer::GetPeers() const {
    std::vector<Orvel::IGamePeer*> peers;
    for (const auto& [id, peer] : server->Peers())
        peers.push_back(peer.get());
    return peers;
}

void MyServerMonitor::OnStart() {
    _target = Object().Get<MyServer>();
}

void MyServerMonitor::OnLateFrame() {
    // The list is built anew each frame, so peers that have left drop out and it stays empty
    // without a target.
    _peerInfoList.clear();
    if (_target)
        for (const Orvel::IGamePeer* peer : _target->GetPeers())
            _peerInfoList.push_back(PeerText(*peer));
    ImmediateGui::Label({kInfoLeft, 120, kInfoWidth, kInfoHeight},
                        fmt::format("Server peers: {}", _peerInfoList.empty()
                                                            ? "none"
                                                            : fmt::format("{}", fmt::join(_peerInfoList, "; "))));
}

void MyClient::Connect() {
    // The old client is disposed of before the new one connects. The member is replaced last, when
    // the new client has its handlers.
    if (client)
        client->Dispose();
    auto local = std::make_unique<Orvel::LocalClient>();
    local->Connect(Device::Current().MachineName(), kDemoPort);
    local->OnDisconnectEvent.Add(this, [] { Log::Info("Client disconnected."); });
    RegisterAll(*local, OperationHandlers);
    client = std::move(local);
}

void MyClient::OnFrame() {
    // Relies on OnStart having made the client, as the buttons below do.
    client->PollEvents();
    // Twice the width of the usual 80, so that "Disconnect" stays readable on a small window.
    constexpr float kLeft = 50, kWidth = 160, kHeight = 60;
    if (ImmediateGui::Button({kLeft, 50, kWidth, kHeight}, "Connect"))
        Connect();
    if (ImmediateGui::Button({kLeft, 120, kWidth, kHeight}, "Send"))
        OnClickSendVector3();
    if (ImmediateGui::Button({kLeft, 190, kWidth, kHeight}, "Request"))
        OnClickSayHello();
    if (ImmediateGui::Button({kLeft, 260, kWidth, kHeight}, "Disconnect"))
        client->Disconnect();
}

void MyClient::OnLateFrame() {
    information_ = PeerText(client->Peer());
    ImmediateGui::Label({kInfoLeft, 50, kInfoWidth, kInfoHeight}, "Client: " + information_);
}

void MyClient::OnClickSendVector3() {
    // Grows with each press, not each frame: with a frame of 0.02 s the first press sends 0.02 in
    // x, y and z.
    v += Vec3(1) * Time::Delta();
    const std::string text = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}.dump();
    // The leading 1 equals the OperationCode of ReceiveVector3Handler, which logs the JSON text as
    // it comes.
    client->Send(1, 0, text);
}

void MyClient::OnClickSayHello() {
    // MyServer answers this service number with "Bye". The reply is logged by the callback, so the
    // button does not wait for it.
    MainThreadTaskAwaiter::DelegateTask<Orvel::ReqResPattern::Response>(
        client->RequestAsync(kHelloService, "Hello", kRequestTimeoutMs).share(),
        [](auto task) { Log::Info("{}", task.get().ToString()); });
}

void ReceiveVector3Handler::Handle(Orvel::IGamePeer&, const Payload& payload) {
    Log::Info("{0}: {1}", "ReceiveVector3Handler", payload.Get<std::string>(0));
}

} // namespace Vyperon::GameServerAPI::Demo
