/*
 * Holds the single connection to the game server and routes its packets. Init replaces the
 * connection, installs fresh handlers and adds the lasting ones again; OnFrame then services it.
 * Scene handlers take a second way: Register groups them by operation code behind a proxy, which
 * is itself a lasting handler and so survives a reconnect. NetworkExceptionHanlder watches the
 * connection from outside and reports an outage that lasts too long.
 */
#include "network/gameserver/network.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "network/framework/connect.h"
#include "network/framework/req_res_handler.h"
#include "network/framework/system_handler.h"
#include "network/gameserver/game_server_events.h"
#include "userserver/session/event_hubs.h"
#include "userserver/session/world.h"

namespace Vyperon {
namespace Server {

// Needs mConnect to be set: without it AddCallbackHandler keeps nothing, and the returned pointer
// would refer to a handler that is already destroyed.
template <class T, class... Args>
T* Network::Install(ByteCode operationCode, Args&... args) {
    const auto handler = std::make_shared<T>(args...);
    AddCallbackHandler(operationCode, handler);
    return handler.get();
}

void Network::Init(const std::string& address, int port, Orvel::NetworkProtocol protocol) {
    const Orvel::TransportSettings settings{.connectionKey = Settings::Current().ConnectionKey};
    Init(std::make_shared<Orvel::Connect>(address, port, protocol, settings));
}

void Network::Init(std::shared_ptr<Orvel::Connect> connection) {
    // The old connection is closed through its own SystemHandler, so this must come before that
    // handler is replaced.
    CloseConnect();
    mConnect = std::move(connection);
    SystemHandler = Install<Orvel::_System>(Orvel::_System::OperatorCode);
    GamingHandler = Install<Vyperon::GamingHandler>(EOperationCode::Gaming);
    LobbyHandler = Install<Vyperon::LobbyHandler>(EOperationCode::Lobby);
    ToArenaHandler = Install<Vyperon::ToArenaHandler>(EOperationCode::ToArena, *World::GameServerEvents());
    ReqResHandler = Install<Orvel::ReqResHandler>(EOperationCode::ReqResTask);
    for (const auto& [code, handler] : lastingHandlers_)
        AddCallbackHandler(code, handler);
}

void Network::CloseConnect() {
    if (SystemHandler)
        SystemHandler->CloseConnect();
    mConnect.reset();
    // OnFrame refreshes this only once a frame, so it is cleared here to keep the old state from
    // showing until then.
    isConnect_ = false;
}

void Network::AddCallbackHandler(ByteCode operationCode, std::shared_ptr<Orvel::CallbackHandler> handler) {
    if (mConnect)
        mConnect->AddCallBackHandler(operationCode, std::move(handler));
}

void Network::ClearCallBackHandler(ByteCode code) {
    if (mConnect)
        mConnect->ClearCallBackHandler(code);
}

// Works with or without a connection: the handler joins the current one at once, if there is one,
// and Init adds it to later ones.
void Network::AddLastingHandler(ByteCode operationCode, std::shared_ptr<Orvel::CallbackHandler> handler) {
    AddCallbackHandler(operationCode, handler);
    lastingHandlers_.emplace_back(operationCode, std::move(handler));
}

void Network::Send(ByteCode operationCode, const Payload& dict) {
    if (mConnect)
        mConnect->gameService.Deliver(operationCode, dict);
    else
        Log::Warning("A packet of code {} was dropped: there is no connection.", operationCode.value);
}

// Unlike CloseConnect, this tells the listeners. They run after the close, so a connection that
// one of them opens is not closed again.
void Network::Disconnect() {
    CloseConnect();
    OnDisconnectEvent.Raise();
}

void Network::Register(Orvel::IOperationHandler& handler) {
    // The key is the handler's dynamic type, so two objects of the same class cannot both be
    // registered. The second throws before anything has changed.
    if (FindHandler(typeid(handler)))
        throw std::invalid_argument("The specific type of handler has been existed.");
    _typeTable[typeid(handler)] = &handler;
    handler.Manager = this;

    // The first handler of a code creates the proxy. It then stays for later scenes, since
    // RegisterSceneHandlers empties the proxies but does not remove them.
    auto& proxy = _callbacks[handler.OperationCode()];
    if (!proxy) {
        proxy = std::make_shared<Orvel::ProxyCallbackHandler>(*this, handler.OperationCode());
        AddLastingHandler(handler.OperationCode(), proxy);
    }
    proxy->AddHandler(handler);
    Log::Debug("Register handler({}) succeed.", Orvel::SimpleTypeName(typeid(handler)));
}

void Network::Unregister(Orvel::IOperationHandler& handler) {
    _typeTable.erase(typeid(handler));
    handler.Manager = nullptr;
    if (auto* proxy = FindProxy(handler.OperationCode()))
        proxy->RemoveHandler(handler);
}

void Network::HandlePacket(Orvel::IGamePeer& peer, ByteCode operationCode, const Payload& payload) {
    if (auto* proxy = FindProxy(operationCode))
        proxy->ServerCallback(peer, payload);
}

Orvel::ProxyCallbackHandler* Network::FindProxy(ByteCode operationCode) const {
    if (const auto proxy = _callbacks.find(operationCode); proxy != _callbacks.end())
        return proxy->second.get();
    Log::Warning("The specific operation code({0}) of callback handler not found.", operationCode.value);
    return nullptr;
}

void Network::RegisterSceneHandlers() {
    // Both tables must be emptied first: they point to handlers of the former scene, and a type
    // left in _typeTable would make Register throw when the new scene has it too.
    for (const auto& [code, proxy] : _callbacks)
        proxy->ClearHandlers();
    _typeTable.clear();
    const auto handlers = Scenes::FindAllOfType<Orvel::IOperationHandler>();
    Log::Debug("Found {0} handlers.", handlers.size());
    for (Orvel::IOperationHandler* handler : handlers)
        Register(*handler);
}

void Network::OnStart() {
    Scenes::Loaded().Add(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single)
            Guarded([this] { RegisterSceneHandlers(); });
    });
}

void Network::OnFrame() {
    // A handler may close or replace the connection; this reference keeps it until its service call is over.
    if (const auto connection = mConnect)
        connection->Service();
    // Reads the member and not the local reference, as the service call may have closed or
    // replaced the connection.
    isConnect_ = mConnect && SystemHandler->IsConnect();
}

void Network::OnQuit() {
    _callbacks.clear();
    _typeTable.clear();
    lastingHandlers_.clear();
    CloseConnect();
    Scenes::Loaded().RemoveAll(this);
}

} // namespace Server

void NetworkExceptionHanlder::OnStart() {
    Connect = Scenes::FindOfType<Server::Network>();
    StartTimer = true;
}

void NetworkExceptionHanlder::WatchGaming(bool isOn) {
    StartTimer_Gaming = isOn;
    Timer_Gaming = 0;
}

void NetworkExceptionHanlder::OnFrame() {
    Watch(StartTimer, Timer, MaxTimer);
    Watch(StartTimer_Gaming, Timer_Gaming, MaxTimer_Gaming);
}

void NetworkExceptionHanlder::Watch(bool& isOn, float& seconds, float limitSeconds) const {
    if (!isOn)
        return;
    // Counts unbroken time without a connection, and a missing Network counts as none. With a
    // limit of 10, an outage of 6 s followed by one connected frame starts again from 0.
    seconds = Connect && Connect->IsConnect() ? 0 : seconds + Time::Delta();
    if (seconds < limitSeconds)
        return;
    // The watch turns itself off after one report. This happens before the event, so a listener
    // that calls WatchGaming(true) is not overruled afterwards.
    seconds = 0;
    isOn = false;
    if (const auto events = World::GameSystemEvents())
        events->fireOnDisconnect("Disconnect from server. Please check network status.");
}

} // namespace Vyperon
