/*
 * Carries numbered requests and responses between this process and its peers, in both directions.
 * Handle only queues what arrives; Update does the work: it answers queued requests through the
 * registered services, matches queued responses to waiting futures by number, then expires what
 * has waited too long. RequestAsync files an entry in the waiting map before it sends, and that
 * entry leaves the map only when its promise is settled by a response, a time-out or a cancel. One
 * recursive mutex guards the queues, the maps and the counter, and stays locked while services
 * run.
 */
#include "network/framework/req_res_controller.h"

#include "engine/core/log.h"

namespace Vyperon {

// A body is any JSON value, embedded as it is.
static void ReadJson(const JsonReader& reader, std::same_as<Json> auto& body) {
    // The constraint admits exactly Json. Many types convert to Json implicitly, and a looser
    // parameter could make this overload compete for them.
    body = reader.Raw();
}

static void WriteJson(JsonWriter writer, const std::same_as<Json> auto& body) {
    writer.Raw() = body;
}

} // namespace Vyperon

namespace Vyperon::Orvel {
namespace {

// A payload's key tells the direction: JSON text under 0 is a request, under 1 a response.
constexpr std::uint8_t kRequestKey = 0;
constexpr std::uint8_t kResponseKey = 1;

} // namespace

using ReqResPattern::Response;

Payload ReqResPattern::Request::ToPayload() const {
    return {{kRequestKey, ToJson(*this)}};
}

Payload Response::ToPayload() const {
    return {{kResponseKey, ToJson(*this)}};
}

std::string Response::ToString() const {
    // A string body is printed without JSON quotes, so "hi" ends the line as Body:hi, while an
    // object is dumped as JSON and a null body leaves nothing after the colon.
    const std::string body = Body.is_null() ? "" : Body.is_string() ? Body.get<std::string>() : DumpJson(Body);
    return fmt::format("Service Code:{0}, Number:{1}, Return Code:{2}, Body:{3}", ServiceCode, Number,
                       EnumName(ReturnCode), body);
}

void ReqResController::Handle(IGamePeer& sender, const Payload& payload) {
    // The two keys are checked independently, so one payload may deliver both a request and a
    // response.
    if (const Value* request = payload.Find(kRequestKey))
        OnReceiveRequest(sender, FromJson<ReqResPattern::Request>(request->Get<std::string>()));
    if (const Value* response = payload.Find(kResponseKey))
        OnReceiveResponse(FromJson<Response>(response->Get<std::string>()));
}

void ReqResController::OnReceiveRequest(IGamePeer& sender, ReqResPattern::Request request) {
    const std::scoped_lock lock(mutex_);
    // A number that is still queued is dropped without a reply. Once Update has taken the request
    // out, the same number is accepted again.
    for (const RequestOrder& queued : ReceivedRequestQueue)
        if (queued.request.Number == request.Number)
            return;
    ReceivedRequestQueue.push_back({&sender, std::move(request)});
}

void ReqResController::OnReceiveResponse(Response response) {
    const std::scoped_lock lock(mutex_);
    ReceivedResponseQueue.push_back(std::move(response));
}

void ReqResController::Update() {
    const std::scoped_lock lock(mutex_);
    // The order is moved out and popped before its service runs, because the service may re-enter
    // the controller and change the queue. Requests added meanwhile are answered in this same
    // pass.
    while (!ReceivedRequestQueue.empty()) {
        const RequestOrder order = std::move(ReceivedRequestQueue.front());
        ReceivedRequestQueue.pop_front();
        Log::Guarded("A reply was not sent", [&] { order.sender->Send(OperationCode(), Serve(order).ToPayload()); });
    }

    // Responses go before the expiry check, so an answer already queued wins over a time-out due
    // in the same pass. A response whose number no longer waits, being late or repeated, is
    // discarded.
    for (Response& response : std::exchange(ReceivedResponseQueue, {}))
        if (auto waiting = WaitingRequestQueue.extract(response.Number))
            waiting.mapped().completion.set_value(std::move(response));

    const auto now = clock_();
    for (auto entry = WaitingRequestQueue.begin(); entry != WaitingRequestQueue.end();) {
        auto& [number, awaiter] = *entry;
        // A wait that has lasted exactly its time-out counts as expired. With 250 ms and passes at
        // 100, 200 and 300 ms after the request, the first two keep it and the third ends it.
        if (now - awaiter.stamp < awaiter.Timeout) {
            ++entry;
            continue;
        }
        awaiter.completion.set_value({awaiter.serviceCode, number, EReturnCode::Timeout, nullptr});
        entry = WaitingRequestQueue.erase(entry);
    }
}

Response ReqResController::Serve(const RequestOrder& order) const {
    // The reply starts as NoService and echoes the request's code and number, by which the asking
    // end finds its waiting entry. A handler that returns turns it into Ok; a std::exception turns
    // it into LogicError with the message as body.
    Response reply{order.request.ServiceCode, order.request.Number, EReturnCode::NoService, nullptr};
    const auto service = ServiceHandlers.find(reply.ServiceCode);
    if (service == ServiceHandlers.end())
        return reply;
    try {
        const RequestHandler handler = service->second; // It may unregister itself.
        reply.Body = handler({*order.sender, order.request.Body});
        reply.ReturnCode = EReturnCode::Ok;
    } catch (const std::exception& error) {
        reply.Body = error.what();
        reply.ReturnCode = EReturnCode::LogicError;
    }
    return reply;
}

void ReqResController::RegisterService(std::uint16_t serviceCode, RequestHandler handler) {
    const std::scoped_lock lock(mutex_);
    // emplace leaves a present handler untouched, so replacing a service takes UnregisterService
    // first.
    if (!ServiceHandlers.emplace(serviceCode, std::move(handler)).second)
        throw std::logic_error("Cannot add existed code of service.");
}

void ReqResController::UnregisterService(std::uint16_t serviceCode) {
    const std::scoped_lock lock(mutex_);
    ServiceHandlers.erase(serviceCode);
}

ReqResController::Task ReqResController::RequestAsync(IGamePeer& sender, std::uint16_t serviceCode, Json body,
                                                      double timeoutMs) {
    const std::scoped_lock lock(mutex_);
    // The counter wraps from 65535 to 0, so a number can come round again while its first use
    // still waits; try_emplace then refuses it and nothing is sent.
    const ReqResPattern::Request request{serviceCode, _numberCounter++, std::move(body)};
    const auto [entry, isNew] = WaitingRequestQueue.try_emplace(
        request.Number,
        RequestAwaiter{&sender, serviceCode, clock_(), std::chrono::duration<double, std::milli>(timeoutMs)});
    if (!isNew)
        throw std::logic_error("Cannot request existed number of request.");
    // The future is taken before sending. The mutex is recursive, so a Send that led back into
    // Update or Close on this thread could erase the entry.
    Task task = entry->second.completion.get_future();
    sender.Send(OperationCode(), request.ToPayload());
    return task;
}

Response ReqResController::Request(IGamePeer& sender, std::uint16_t serviceCode, Json body, double timeoutMs) {
    // A time-out comes back as a response with that return code, but a cancelled request throws
    // TaskCanceledError from get. The lock is already released during the wait, so Update can run.
    return RequestAsync(sender, serviceCode, std::move(body), timeoutMs).get();
}

void ReqResController::Close() {
    Cancel(nullptr);
}

void ReqResController::OnPeerDisconnectEvent(IGamePeer& peer) {
    Cancel(&peer);
}

void ReqResController::Cancel(const IGamePeer* onlyPeer) {
    const std::scoped_lock lock(mutex_);
    for (auto entry = WaitingRequestQueue.begin(); entry != WaitingRequestQueue.end();) {
        // A null onlyPeer matches every entry.
        if (onlyPeer && entry->second.Peer != onlyPeer) {
            ++entry;
            continue;
        }
        entry->second.completion.set_exception(std::make_exception_ptr(TaskCanceledError()));
        entry = WaitingRequestQueue.erase(entry);
    }
}

void ReqResController::ForgetRequestsOf(const IGamePeer& peer) {
    // Update holds the lock for its whole pass, so once this returns on another thread no reply to
    // the peer is still under way.
    const std::scoped_lock lock(mutex_);
    std::erase_if(ReceivedRequestQueue, [&](const RequestOrder& order) { return order.sender == &peer; });
}

std::shared_ptr<ReqResController> ReqResSingletonManager::GetCurrentController() {
    if (!_ReqResController)
        Reset();
    return _ReqResController;
}

void ReqResSingletonManager::Reset() {
    if (_ReqResController)
        _ReqResController->Close();
    // Holders of the old shared pointer keep the old controller; only later GetCurrentController
    // calls see the new one.
    _ReqResController = std::make_shared<ReqResController>();
}

} // namespace Vyperon::Orvel
