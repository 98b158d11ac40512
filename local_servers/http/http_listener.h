// One HTTP port on loopback, served from threads of its own.
#pragma once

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

    // Port 0 takes any free one. Throws std::runtime_error when the port is in use.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    int Port() const { return port_; }
    // Ends with "/".
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::jthread thread_;
};

} // namespace Vyperon::LocalServers
