// Numbered questions over operation 40. Either end may ask, and gets exactly one answer, error code or time-out.
#pragma once

#include "engine/core/json.h"
#include "network/framework/inetwork.h"
#include "network/framework/operations.h"
#include "network/packets/codes.h"

#include <deque>
#include <future>
#include <mutex>

#include <nlohmann/json.hpp>

namespace Vyperon::Orvel {

VY_ENUM(EReturnCode, std::uint16_t, Ok = 1, Timeout = 2, LogicError = 3, NoService = 4, DuplicateRequest = 5);

namespace ReqResPattern {

struct Request {
    std::uint16_t ServiceCode = 0;
    std::uint16_t Number = 0;
    Json Body;
    VY_FIELDS(ServiceCode, Number, Body)

    Payload ToPayload() const;
};

struct Response {
    std::uint16_t ServiceCode = 0;
    std::uint16_t Number = 0;
    EReturnCode ReturnCode = EReturnCode::Ok;
    Json Body;
    VY_FIELDS(ServiceCode, Number, ReturnCode, Body)

    Payload ToPayload() const;
    std::string ToString() const;
};

} // namespace ReqResPattern

struct RequestEventArgs {
    IGamePeer& Sender;
    const Json& Body;
};

// What a waiting request's task throws once it is cancelled.
struct TaskCanceledError : std::runtime_error {
    TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

// Safe across threads. Services run inside Update, on the thread that calls it.
class ReqResController final : public Tracked, public IOperationHandler {
public:
    using RequestHandler = std::function<Json(const RequestEventArgs&)>;
    using Task = std::future<ReqResPattern::Response>;

    explicit ReqResController(Clock clock = std::chrono::steady_clock::now) : clock_(std::move(clock)) {}
    ~ReqResController() override { Close(); }

    ByteCode OperationCode() const override { return EOperationCode::ReqResTask; }
    void Handle(IGamePeer& sender, const Payload& payload) override;
    void OnReceiveRequest(IGamePeer& sender, ReqResPattern::Request request);
    void OnReceiveResponse(ReqResPattern::Response response);

    // Answers the queued requests, then completes or expires the waiting ones.
    void Update();

    void RegisterService(std::uint16_t serviceCode, RequestHandler handler);
    void UnregisterService(std::uint16_t serviceCode);

    Task RequestAsync(IGamePeer& sender, std::uint16_t serviceCode, Json body, double timeoutMs);
    // Blocks, so another thread must run Update.
    ReqResPattern::Response Request(IGamePeer& sender, std::uint16_t serviceCode, Json body, double timeoutMs);

    // Cancel the waiting requests: all of them, or those sent to one peer.
    void Close();
    void Dispose() { Close(); }
    void OnPeerDisconnectEvent(IGamePeer& peer) override;

    // Drops the peer's unanswered questions. Its owner calls this before destroying it.
    void ForgetRequestsOf(const IGamePeer& peer);

private:
    struct RequestOrder {
        IGamePeer* sender;
        ReqResPattern::Request request;
    };
    struct RequestAwaiter {
        const IGamePeer* Peer; // Only compared: the peer may be gone.
        std::uint16_t serviceCode;
        std::chrono::steady_clock::time_point stamp;
        std::chrono::duration<double, std::milli> Timeout;
        std::promise<ReqResPattern::Response> completion;
    };

    ReqResPattern::Response Serve(const RequestOrder& order) const;
    void Cancel(const IGamePeer* onlyPeer);

    const Clock clock_;
    std::recursive_mutex mutex_; // A service may itself use the controller.
    std::uint16_t _numberCounter = 0;
    std::deque<RequestOrder> ReceivedRequestQueue;
    std::map<std::uint16_t, RequestAwaiter> WaitingRequestQueue;
    std::vector<ReqResPattern::Response> ReceivedResponseQueue;
    std::map<std::uint16_t, RequestHandler> ServiceHandlers;
};

// The controller that every game-server connection of the process shares.
class ReqResSingletonManager {
public:
    static std::shared_ptr<ReqResController> GetCurrentController();
    // Closes it and starts a new one, without its services.
    static void Reset();

private:
    static inline std::shared_ptr<ReqResController> _ReqResController;
};

} // namespace Vyperon::Orvel
