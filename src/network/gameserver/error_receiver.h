// Turns the game server's error packets into messages for the player.
#pragma once

#include "engine/scene/component.h"
#include "network/framework/callback_handler.h"
#include "userserver/commands/response.h"

namespace Vyperon {

namespace Server {
class Network;
}

namespace ProcessChain {

// The game server's error record.
struct Response : UserServerAPI::Response {
    // The number, for a code that the game server has no name for.
    std::string CodeName() const;
    std::string ToString() const { return CodeName() + "," + Msg; }
};

} // namespace ProcessChain

class ResponseException : public std::runtime_error {
public:
    explicit ResponseException(const ProcessChain::Response& response)
        : runtime_error(response.Msg), Code(response.Code) {}
    ResponseException(ECode code, const std::string& message) : runtime_error(message), Code(code) {}

    const ECode Code;
};

// A scene component that wants to hear of errors.
class IErrorHandler {
public:
    virtual ~IErrorHandler() = default;
    virtual void ErrorHandle(const ProcessChain::Response& response) = 0;
};

// The UI's side of it: a loaded component that opens the server message window.
class IErrorView {
public:
    virtual ~IErrorView() = default;
    virtual void ShowConnectFail(const std::string& code) = 0;
    // With a button that leads back to the lobby.
    virtual void ShowSynchronizeFail(const std::string& code) = 0;
};

class ErrorHandler final : public Orvel::CallbackHandler {
public:
    void ServerCallback(const Payload& packet) override;
    void SetHandlers(const std::vector<IErrorHandler*>& hs) { handlers.assign(hs.begin(), hs.end()); }

private:
    Handle<IErrorView> UI;
    std::vector<Handle<IErrorHandler>> handlers;
};

// Puts the error handler on every game-server connection, and keeps its listeners current.
class ErrorReceiver final : public Component {
public:
    void OnStart() override;

private:
    Routine SetUp();

    Handle<Server::Network> Connecter;
    std::shared_ptr<ErrorHandler> handler;
};

} // namespace Vyperon
