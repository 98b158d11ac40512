#include "local_servers/http/http_listener.h"

#include <httplib.h>

namespace Vyperon::LocalServers {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr std::size_t kMostThreads = 64;
// For each read and write; a client of ours sends its request at once.
constexpr int kSocketTimeoutSeconds = 2;

// Starts a thread for each connection that finds none free, up to a bound, so that slow clients do not hold up the
// others; past the bound, connections wait their turn.
class GrowingPool final : public httplib::TaskQueue {
public:
    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && threads_.size() < kMostThreads)
            threads_.emplace_back([this] { Work(); });
        else
            wake_.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(mutex_);
            isStopping_ = true;
        }
        wake_.notify_all();
        threads_.clear();
    }

private:
    void Work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty())
                return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::size_t idle_ = 0;
    bool isStopping_ = false;
    // Last, so that they end before the rest goes.
    std::vector<std::jthread> threads_;
};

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
    server_->set_read_timeout(kSocketTimeoutSeconds).set_write_timeout(kSocketTimeoutSeconds);
    server_->new_task_queue = [] { return new GrowingPool(); };
    // The library holds a chunked body to no limit, and no client of ours sends one.
    server_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_header("Transfer-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 411;
        return httplib::Server::HandlerResponse::Handled;
    });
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
