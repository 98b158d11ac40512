// HTTP exchanges, blocking or in the background. Only http and https are spoken, and redirects are not followed.
#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vyperon::Http {

struct Request {
    std::string url;
    // With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    // An empty value is sent as an empty header. A line break fails the request.
    std::vector<std::pair<std::string, std::string>> headers;
    // For the whole exchange; with 0 it only fails after stalling for ten seconds.
    double timeoutSeconds = 10;
    std::size_t maxResponseBytes = 16 << 20;
};

struct Response {
    int status = 0;
    std::string body;
    // Empty only for a complete answer with a 2xx status. It never holds the address's query.
    std::string error;

    bool Ok() const { return error.empty(); }
};

// Blocks. Needs no engine and is safe on any thread.
Response Send(const Request& request);

// An exchange in the background.
class Transfer {
public:
    virtual ~Transfer() = default;
    // From 0 to 1; 0 while the size is unknown.
    virtual float Progress() const = 0;
    // The callback will not run.
    virtual void Cancel() = 0;
};

// Calls `done` on the main thread at the start of a later frame, unless the owner is gone by then.
std::shared_ptr<Transfer> Start(const Tracked* owner, Request request, std::function<void(const Response&)> done);

// Times a TCP connect to a host; `done` gets the milliseconds, or nothing when it cannot be reached.
void Ping(const Tracked* owner, const std::string& host, int port, std::function<void(std::optional<int>)> done);

// Whether any background exchange is under way. A test that steps the clock waits on this.
bool IsBusy();

bool IsHttpAddress(std::string_view url);

} // namespace Vyperon::Http
