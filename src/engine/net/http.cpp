/*
 * Performs HTTP requests with libcurl, either blocking the caller or on a thread for each request.
 * Background exchanges belong to an engine service, which checks them at the start of each frame
 * and runs the callbacks of the finished ones there, not on the worker thread. The worker fills in
 * the response and then raises the finished flag, so the response may be read only after that.
 * Cancelling is also a flag, which the transfer notices from within curl's progress callback.
 */
#include "engine/net/http.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/engine.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace Vyperon::Http {
namespace {

// Limits both the wait for a connection and the time a transfer may crawl below one byte a second.
constexpr long kStallSeconds = 10;

// One exchange. Run is called on one thread while others read the progress or cancel.
class Exchange final : public Transfer {
public:
    explicit Exchange(Request request, bool connectOnly = false)
        : request_(std::move(request)), connectOnly_(connectOnly) {}

    float Progress() const override { return progress_; }
    // Returns at once; the worker stops when curl next calls OnProgress.
    void Cancel() override { cancelled = true; }

    void Run() {
        response.error = Perform();
        // An answer of unknown length never moves the progress, so success sets it to the end.
        if (response.Ok())
            progress_ = 1;
        // Must come last: this atomic store is what makes the response visible to the thread that
        // sees the flag.
        finished = true;
    }

    Response response;
    double connectSeconds = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> finished = false;

private:
    std::string Perform() {
        // A static local is initialised once, even when several workers arrive together.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (!IsHttpAddress(request_.url))
            return "not an http or https address";

        // The empty header stops curl from announcing a body and waiting for the server's consent.
        // It also gives the list its first node, so the appends below leave the head unchanged.
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, "Expect:"),
                                                                            curl_slist_free_all);
        for (const auto& [name, value] : request_.headers) {
            // Curl sends an empty header only when written as "name;", since "name:" would remove
            // it.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // The explicit length 3 brings the zero character into the search. A line break would
            // start another header, and a zero would cut the line short.
            if (line.find_first_of(std::string_view("\r\n\0", 3)) != line.npos)
                return "a header holds a line break";
            curl_slist_append(headers.get(), line.c_str());
        }

        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
        const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECT_ONLY, static_cast<long>(connectOnly_));
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
        set(CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        set(CURLOPT_WRITEFUNCTION, &Exchange::OnData);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Exchange::OnProgress);
        set(CURLOPT_XFERINFODATA, this);
        // Setting a body makes the request a POST, even when the body is empty. Curl does not copy
        // it, so it has to stay in the request until the transfer ends. The explicit size allows
        // zero bytes in it.
        if (request_.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
            set(CURLOPT_POSTFIELDS, request_.body->data());
        }

        const CURLcode result = curl_easy_perform(handle.get());
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(handle.get(), CURLINFO_CONNECT_TIME, &connectSeconds);
        response.status = static_cast<int>(status);
        // This is how curl reports that OnData refused a block.
        if (result == CURLE_WRITE_ERROR)
            return "the answer is too large";
        if (result != CURLE_OK)
            return curl_easy_strerror(result);
        // A bare connection gets no status, so connecting is enough. Otherwise only 200 to 299
        // pass: 204 / 100 is 2, but 304 / 100 is 3.
        return connectOnly_ || status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
    }

    static std::size_t OnData(char* data, std::size_t, std::size_t size, Exchange* self) {
        // The check precedes the append, so the body never grows past the limit. Returning less
        // than the size given makes curl abort.
        if (self->response.body.size() + size > self->request_.maxResponseBytes)
            return 0;
        self->response.body.append(data, size);
        return size;
    }

    static int OnProgress(Exchange* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        if (total > 0)
            self->progress_ = static_cast<float>(received) / static_cast<float>(total);
        // Anything but zero makes curl abort the transfer.
        return self->cancelled;
    }

    const Request request_;
    const bool connectOnly_;
    std::atomic<float> progress_ = 0;
};

class BackgroundExchanges final : public EngineService {
public:
    ~BackgroundExchanges() override {
        // Cancels them all before the members are destroyed, so that the threads wind down
        // together while each is joined in turn.
        for (const Running& running : running_)
            running.exchange->Cancel();
    }

    void Start(const Tracked* owner, const std::shared_ptr<Exchange>& exchange, Action done) {
        // The thread has only a plain pointer; the shared pointer beside it keeps the exchange
        // alive.
        running_.push_back({owner->Life(), exchange, std::move(done), std::jthread(&Exchange::Run, exchange.get())});
    }

    bool IsBusy() const { return !running_.empty(); }

    void OnFrameBegin() override {
        // The list is taken out first because a callback may start another exchange, which appends
        // to it. Unfinished ones are put back.
        for (Running& running : std::exchange(running_, {})) {
            // Cancelling also drops the callback of an exchange that has already finished, so
            // nothing is called for an owner that is gone.
            if (!running.owner.IsAlive())
                running.exchange->Cancel();
            if (!running.exchange->finished)
                running_.push_back(std::move(running));
            else if (!running.exchange->cancelled)
                Log::Guarded("HTTP callback", running.done);
        }
    }

private:
    struct Running {
        LifeToken owner;
        std::shared_ptr<Exchange> exchange;
        Action done;
        // Last, so that it is joined before the exchange goes.
        std::jthread thread;
    };
    // Has no lock, so starting exchanges, asking whether any run and the frame step belong on one
    // thread.
    std::vector<Running> running_;
};

} // namespace

Response Send(const Request& request) {
    Exchange exchange(request);
    exchange.Run();
    return std::move(exchange.response);
}

std::shared_ptr<Transfer> Start(const Tracked* owner, Request request, std::function<void(const Response&)> done) {
    const auto exchange = std::make_shared<Exchange>(std::move(request));
    // The callback shares ownership of the exchange, so the response lasts through the call even
    // if the caller drops the returned transfer.
    Engine::Service<BackgroundExchanges>().Start(owner, exchange,
                                                 [exchange, done = std::move(done)] { done(exchange->response); });
    return exchange;
}

void Ping(const Tracked* owner, const std::string& host, int port, std::function<void(std::optional<int>)> done) {
    // The address only carries the host and port: the exchange connects and sends no request. A
    // connection made in 0.023 seconds gives 23, and the time includes looking up the name.
    const auto exchange = std::make_shared<Exchange>(Request{.url = fmt::format("http://{}:{}/", host, port)}, true);
    Engine::Service<BackgroundExchanges>().Start(owner, exchange, [exchange, done = std::move(done)] {
        done(exchange->response.Ok() ? std::optional(Math::RoundToInt(exchange->connectSeconds * 1000)) : std::nullopt);
    });
}

bool IsBusy() {
    return Engine::Service<BackgroundExchanges>().IsBusy();
}

bool IsHttpAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

} // namespace Vyperon::Http
