/*
 * Sends requests for two services over one connection, which OrvelConnecter services once a frame.
 * Main opens the connection and registers one handler for each service code. A handler sends a
 * payload whose entry 0 names the kind of request and whose later entries hold its texts.
 * ServerCallback reads entry 0 of the incoming payload and hands the result to the callback that
 * has waited longest for that kind.
 */
#include "devtools/network_demos/orvel_example.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/scene/scene_object.h"

namespace Vyperon::Orvel::Example {
namespace {

// Main gives each of these codes both to the handler, which sends under it, and to the connecter,
// which files the handler under it. The two uses must agree for replies to find their handler.
constexpr std::uint8_t kAccountCode = 11;
constexpr std::uint8_t kGroupCode = 12;
constexpr std::uint8_t kSystemCode = 254;

// A missing entry gives empty text, so a payload without entry 0 matches no kind and ends in the
// warning of ServerCallback.
std::string TextOf(const Payload& payload, std::uint8_t key) {
    const Value* value = payload.Find(key);
    return value ? value->ToString() : std::string();
}

} // namespace

void OrvelConnecter::InitAndConnect(const IPEndPoint& endpoint, NetworkProtocol protocol, Action connect) {
    mConnect = std::make_unique<Connect>(endpoint.address, endpoint.port, protocol,
                                         TransportSettings{.connectionKey = Settings::Current().ConnectionKey});
    SystemHandler = std::make_shared<_System>();
    mConnect->AddCallBackHandler(kSystemCode, SystemHandler);
    // Added before ConnectToServer, so that even a connection made at once finds the callback in
    // place.
    SystemHandler->Connect.Add(this, std::move(connect));
    SystemHandler->ConnectToServer();
}

void OrvelConnecter::AddCallBackHandler(ByteCode operatorCode, std::shared_ptr<CallbackHandler> handler) {
    if (mConnect)
        mConnect->AddCallBackHandler(operatorCode, std::move(handler));
}

void OrvelConnecter::ClearCallBackHandler(ByteCode code) {
    if (mConnect)
        mConnect->ClearCallBackHandler(code);
}

void OrvelConnecter::OnFrame() {
    // This check covers SystemHandler too, since InitAndConnect makes it right after the
    // connection.
    if (!mConnect)
        return;
    mConnect->Service();
    // Read after Service, so a change of state that Service brings about shows in the same frame.
    if (IsConnect != SystemHandler->IsConnect())
        IsConnect = SystemHandler->IsConnect();
}

void OrvelConnecter::OnDisabled() {
    if (mConnect)
        mConnect->Dispose();
}

void AccountCallBackHandler::Get(const std::string& key, Callback callback) {
    // The size counts bytes, not characters. In UTF-8 a Chinese character takes three, so 700 of
    // them make 2100 and are refused, while 2000 plain letters pass.
    if (key.size() > HttpMaxLangth)
        throw std::length_error("key 長度不能超過 2000 現在的長度是 : " + std::to_string(key.size()));
    Deliver(OperatorCode, {{0, "Get"}, {1, key}});
    // Queued after Deliver returns: if Deliver throws, no callback is left behind to take the
    // reply meant for a later request.
    GetActions.push_back(std::move(callback));
}

void AccountCallBackHandler::Set(const std::string& key, const std::string& value, Callback callback) {
    // The limit holds for both texts together: a key of 500 bytes leaves room for a value of 1500.
    if (key.size() + value.size() > HttpMaxLangth)
        throw std::length_error("key + value 長度不能超過 2000. 現在的長度是 : " +
                                std::to_string(key.size() + value.size()));
    Deliver(OperatorCode, {{0, "Set"}, {1, key}, {2, value}});
    SetActions.push_back(std::move(callback));
}

void AccountCallBackHandler::ServerCallback(const Payload& payload) {
    const std::string kind = TextOf(payload, 0);
    std::deque<Callback>* queue = kind == "Get" ? &GetActions : kind == "Set" ? &SetActions : nullptr;
    if (!queue)
        return Log::Warning("AccountCallBackHandler.ServerCallBack code u=is wrong.");
    if (queue->empty())
        return;
    // Taken out of the queue before it is called, so the callback may itself call Get or Set,
    // which add to these queues.
    const Callback callback = std::move(queue->front());
    queue->pop_front();
    callback(TextOf(payload, 1));
}

void GroupCallBackHandler::Join(const std::string& key) {
    Deliver(OperatorCode, {{0, "Join"}, {1, key}});
}

void GroupCallBackHandler::Exit() {
    Deliver(OperatorCode, {{0, "Exit"}});
}

void GroupCallBackHandler::GetList(ListCallback callback) {
    Deliver(OperatorCode, {{0, "GetList"}});
    GetListActions.push_back(std::move(callback));
}

void GroupCallBackHandler::Broadcast(const std::string& msg) {
    Deliver(OperatorCode, {{0, "Broadcast"}, {1, msg}});
}

void GroupCallBackHandler::ServerCallback(const Payload& payload) {
    const std::string kind = TextOf(payload, 0);
    if (kind == "GetList") {
        if (GetListActions.empty())
            return;
        std::vector<std::string> texts;
        // A reply without a list still uses up its callback, with an empty vector. Otherwise the
        // callbacks behind it would each receive the reply before their own.
        if (const Value* list = payload.Find(1))
            if (const auto* values = list->TryGet<std::vector<Value>>())
                for (const Value& value : *values)
                    texts.push_back(value.ToString());
        const ListCallback callback = std::move(GetListActions.front());
        GetListActions.pop_front();
        return callback(texts);
    }
    // A broadcast answers no request, so it goes to one fixed action instead of a queue, and is
    // dropped while that action is unset.
    if (kind == "Broadcast") {
        if (BroadcastAction)
            BroadcastAction(TextOf(payload, 1));
        return;
    }
    Log::Warning("GroupCallBackHandler.ServerCallBack code u=is wrong.");
}

void Main::OnCreated() {
    connecter = Object().Get<OrvelConnecter>();
    const Settings& settings = Settings::Current();
    connecter->InitAndConnect({settings.DeveloperServerAddress, settings.DeveloperServerPort}, NetworkProtocol::RUDP,
                              [] { Log::Info("Connected!"); });
    // The handlers come after InitAndConnect because AddCallBackHandler ignores them until the
    // connection object exists.
    _AccountCallBack = std::make_shared<AccountCallBackHandler>(kAccountCode);
    connecter->AddCallBackHandler(kAccountCode, _AccountCallBack);
    _GroupCallBackHandler = std::make_shared<GroupCallBackHandler>(kGroupCode);
    connecter->AddCallBackHandler(kGroupCode, _GroupCallBackHandler);
}

} // namespace Vyperon::Orvel::Example
