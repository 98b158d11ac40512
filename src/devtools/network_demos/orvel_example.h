// An example connection to the developer server, with two example services: a key-value account service and chat
// groups. Replies are matched to requests by their order within each kind.
#pragma once

#include "engine/scene/component.h"
#include "network/framework/connect.h"
#include "network/framework/system_handler.h"

#include <deque>

namespace Vyperon::Orvel::Example {

struct IPEndPoint {
    std::string address;
    int port = 0;
};

class OrvelConnecter final : public Component {
public:
    // Throws std::invalid_argument, before anything is connected, when the address is no IPv4 text.
    void InitAndConnect(const IPEndPoint& endpoint, NetworkProtocol protocol, Action connect);
    // Both do nothing without a connection.
    void AddCallBackHandler(ByteCode operatorCode, std::shared_ptr<CallbackHandler> handler);
    void ClearCallBackHandler(ByteCode code);

    void OnFrame() override;
    void OnDisabled() override;

    std::unique_ptr<Connect> mConnect;
    bool IsConnect = false;
    std::shared_ptr<_System> SystemHandler;
};

class AccountCallBackHandler final : public CallbackHandler {
public:
    using Callback = std::function<void(const std::string&)>;
    static constexpr std::size_t HttpMaxLangth = 2000;

    explicit AccountCallBackHandler(ByteCode operatorCode) : OperatorCode(operatorCode) {}

    // Both throw std::length_error, and send nothing, when the texts are too long.
    void Get(const std::string& key, Callback callback);
    void Set(const std::string& key, const std::string& value, Callback callback);
    void ServerCallback(const Payload& payload) override;

    const std::uint8_t OperatorCode;
    std::deque<Callback> GetActions, SetActions;
};

class GroupCallBackHandler final : public CallbackHandler {
public:
    using ListCallback = std::function<void(const std::vector<std::string>&)>;

    explicit GroupCallBackHandler(ByteCode operatorCode) : OperatorCode(operatorCode) {}

    void Join(const std::string& key);
    void Exit();
    void GetList(ListCallback callback);
    void Broadcast(const std::string& msg);
    void ServerCallback(const Payload& payload) override;

    const std::uint8_t OperatorCode;
    std::deque<ListCallback> GetListActions;
    // What another member of the group said. May be empty.
    std::function<void(const std::string&)> BroadcastAction;
};

// Connects to the developer server, with both services, when it is made.
class Main final : public Component {
public:
    void OnCreated() override;

    Handle<OrvelConnecter> connecter;
    std::shared_ptr<AccountCallBackHandler> _AccountCallBack;
    std::shared_ptr<GroupCallBackHandler> _GroupCallBackHandler;
};

} // namespace Vyperon::Orvel::Example
