/*
 * Joins the shared request controller to one server connection. The constructor starts a timer
 * thread that runs the controller's Update about every 100 ms. AfterAddService creates the proxy
 * that stands for the server as a peer, ServerCallback hands packets to the controller under that
 * proxy, and Unbind withdraws it when the connection closes or the handler is destroyed.
 */
#include "network/framework/req_res_handler.h"

#include "network/framework/connect.h"
#include "network/framework/req_res_controller.h"

#include <condition_variable>

namespace Vyperon::Orvel {
namespace {

constexpr std::chrono::milliseconds kUpdatePeriod{100};

} // namespace

void ReqResHandler::GamePeerProxy::Send(ByteCode operationCode, const Payload& payload) {
    _service.Deliver(operationCode, payload);
}

void ReqResHandler::GamePeerProxy::Disconnect() {
    _service.DisConnect();
}

ReqResHandler::ReqResHandler() : _reqResController(ReqResSingletonManager::GetCurrentController()) {
    timer = std::jthread([this](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        // A stop request ends the wait at once, so joining the thread takes no longer than a pass
        // already running. The mutex is local and exists only because the wait needs one.
        while (!stopped.wait_for(lock, stop, kUpdatePeriod, [&] { return stop.stop_requested(); }))
            ReqResController_Elapsed();
    });
}

ReqResHandler::~ReqResHandler() {
    Unbind();
}

void ReqResHandler::ServerCallback(const Payload& packet) {
    if (proxy_)
        _reqResController->Handle(*proxy_, packet);
}

void ReqResHandler::Send(const ReqResPattern::Request& request) {
    // Sends through the static PeerProxy, so to the connection bound last, which need not be this
    // handler's own.
    if (PeerProxy)
        PeerProxy->Send(OperationCode, request.ToPayload());
}

void ReqResHandler::Send(const ReqResPattern::Response& response) {
    if (PeerProxy)
        PeerProxy->Send(OperationCode, response.ToPayload());
}

void ReqResHandler::Dispose() {
    Stop();
    _reqResController->Dispose();
}

void ReqResHandler::AfterAddService() {
    // Queued requests hold a raw pointer to the old proxy, which the next assignment destroys.
    if (proxy_)
        _reqResController->ForgetRequestsOf(*proxy_);
    proxy_ = std::make_unique<GamePeerProxy>(*gameService);
    PeerProxy = proxy_.get();
    gameService->Closing.Add(this, &ReqResHandler::Unbind);
}

void ReqResHandler::ReqResController_Elapsed() {
    _reqResController->Update();
}

// With this timer gone nothing may be left to expire the connection's requests, so they are cancelled.
void ReqResHandler::Unbind() {
    // Stopping comes before the check so that a handler that was never bound also ends its thread.
    Stop();
    if (!proxy_)
        return;
    // Other handlers' timers may be updating the same controller, so the queued requests must be
    // gone before the proxy is.
    _reqResController->ForgetRequestsOf(*proxy_);
    _reqResController->OnPeerDisconnectEvent(*proxy_);
    proxy_.reset();
}

} // namespace Vyperon::Orvel
