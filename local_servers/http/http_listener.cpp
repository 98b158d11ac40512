#include "local_servers/http/http_listener.h"

#include <httplib.h>

namespace Vyperon::LocalServers {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr std::size_t kThreads = 4;

std::string ValueIn(const std::multimap<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

} // namespace

std::string HttpRequest::Parameter(const std::string& name) const {
    return ValueIn(parameters, name);
}

std::string HttpRequest::Header(const std::string& name) const {
    return ValueIn(headers, name);
}

HttpListener::HttpListener(int port, Handler handler) : server_(std::make_unique<httplib::Server>()) {
    // The library's default would let two servers share a port.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server_->set_payload_max_length(kMaxBodyBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = handler({request.method,
                                         request.path,
                                         request.body,
                                         request.params,
                                         {request.headers.begin(), request.headers.end()}});
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    };
    server_->Get(".*", serve).Post(".*", serve);

    port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0)
        throw std::runtime_error("port " + std::to_string(port) + " is in use; are the servers running already?");
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // A stop would be missed before this.
    while (!server_->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server_->stop();
}

} // namespace Vyperon::LocalServers
