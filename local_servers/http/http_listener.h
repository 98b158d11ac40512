// One HTTP port on loopback, served from threads of its own.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Vyperon::LocalServers {

struct HttpRequest {
    std::string method, path, body;
    std::multimap<std::string, std::string> parameters, headers;

    // Empty when absent.
    std::string Parameter(const std::string& name) const;
    std::string Header(const std::string& name) const;
};

struct HttpReply {
    std::string body;
    int status = 200;
};

class HttpListener {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    static constexpr std::chrono::seconds kRequestTime{3};

    // Port 0 takes any free one. Throws std::runtime_error when the port is in use. A connection whose request has not
    // come whole within the request time is closed.
    HttpListener(int port, Handler handler, std::chrono::seconds requestTime = kRequestTime);
    ~HttpListener();

    int Port() const { return port_; }
    // Ends with "/".
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    class GatedServer;

    std::unique_ptr<GatedServer> server_;
    int port_;
    std::jthread thread_;
};

} // namespace Vyperon::LocalServers
