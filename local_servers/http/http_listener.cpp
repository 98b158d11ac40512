#include "local_servers/http/http_listener.h"

#include <httplib.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace Vyperon::LocalServers {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 1 << 20;
// The library's own bound on a request's headers.
constexpr std::size_t kMaxHeaderBytes = 8192;
constexpr std::size_t kMostThreads = 64;
// Connections whose requests are still arriving, and the bytes that they may hold together.
constexpr std::size_t kMostArriving = 512;
constexpr std::size_t kMostArrivingBytes = 64 << 20;
// For each write; a request is read whole before a thread takes it.
constexpr int kSocketTimeoutSeconds = 2;

// Starts a thread for each request that finds none free, up to a bound; past the bound, requests wait their turn.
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

// Hands each connection to the server as soon as it has come, for the server's own gate to take.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

// Where a request that has arrived whole is read from; the answer goes straight to the socket.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(int socket, std::string request) : socket_(socket), request_(std::move(request)) {}

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override {
        pollfd waiting{socket_, POLLOUT, 0};
        return poll(&waiting, 1, kSocketTimeoutSeconds * 1000) > 0 && (waiting.revents & POLLOUT);
    }
    ssize_t read(char* to, size_t size) override {
        const std::size_t count = std::min(size, request_.size() - read_);
        std::memcpy(to, request_.data() + read_, count);
        read_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* from, size_t size) override {
        if (!is_writable())
            return -1;
        const ssize_t sent = send(socket_, from, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : sent;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    void AddressOf(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (ask(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
            ip = text;
            port = ntohs(address.sin_port);
        }
    }

    const int socket_;
    const std::string request_;
    std::size_t read_ = 0;
};

// The bytes that a request needs in all, once its headers have come; a request that the library refuses unread needs
// no more.
std::optional<std::size_t> NeededBytes(const std::string& arrived) {
    const std::size_t end = arrived.find("\r\n\r\n");
    if (end == std::string::npos)
        return arrived.size() > kMaxHeaderBytes ? std::optional(arrived.size()) : std::nullopt;
    std::string headers = arrived.substr(0, end + 2);
    std::ranges::transform(headers, headers.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t length = headers.find("\r\ncontent-length:");
    if (length == std::string::npos || headers.find("\r\ntransfer-encoding:") != std::string::npos)
        return end + 4;
    const std::size_t body = std::strtoull(headers.c_str() + length + 17, nullptr, 10);
    return body > kMaxBodyBytes ? end + 4 : end + 4 + body;
}

} // namespace

// Reads each request whole, all connections on one thread, before a thread of the pool serves it: a client that sends
// slowly holds no thread, and one whose request has not come whole in time is closed.
class HttpListener::GatedServer final : public httplib::Server {
public:
    explicit GatedServer(std::chrono::seconds requestTime) : requestTime_(requestTime) {
        if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        new_task_queue = [] { return new AtOnce(); };
        thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    ~GatedServer() override {
        thread_.request_stop();
        Wake();
        thread_ = {};
        for (const Arriving& arriving : arriving_)
            close(arriving.socket);
        for (const int socket : come_)
            close(socket);
        close(wake_[0]);
        close(wake_[1]);
    }

private:
    struct Arriving {
        int socket;
        Clock::time_point deadline;
        std::string bytes;
    };

    // Called on the library's thread for each new connection.
    bool process_and_close_socket(socket_t socket) override {
        {
            const std::scoped_lock lock(mutex_);
            come_.push_back(socket);
        }
        Wake();
        return true;
    }

    void Wake() const {
        const char byte = 0;
        [[maybe_unused]] const auto written = ::write(wake_[1], &byte, 1);
    }

    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::vector<pollfd> waiting{{wake_[0], POLLIN, 0}};
            auto next = Clock::now() + std::chrono::seconds(1);
            for (const Arriving& arriving : arriving_) {
                waiting.push_back({arriving.socket, POLLIN, 0});
                next = std::min(next, arriving.deadline);
            }
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now());
            poll(waiting.data(), waiting.size(), static_cast<int>(std::max<long>(wait.count(), 0)) + 1);
            if (waiting[0].revents & POLLIN) {
                char drained[64];
                [[maybe_unused]] const auto read = ::read(wake_[0], drained, sizeof drained);
            }
            // Those that have come are read first, the new ones join them at the end.
            std::vector<Arriving> still;
            for (std::size_t i = 0; i < arriving_.size(); ++i) {
                Arriving& arriving = arriving_[i];
                if (waiting[i + 1].revents != 0 && !Take(arriving))
                    continue;
                if (Clock::now() < arriving.deadline)
                    still.push_back(std::move(arriving));
                else
                    Close(arriving);
            }
            arriving_ = std::move(still);
            AdmitNewcomers();
        }
    }

    // False when the connection has been closed or handed on.
    bool Take(Arriving& arriving) {
        char chunk[1 << 16];
        const ssize_t count = recv(arriving.socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return true;
        if (count <= 0 || bytesArriving_ + static_cast<std::size_t>(count) > kMostArrivingBytes)
            return Close(arriving), false;
        arriving.bytes.append(chunk, static_cast<std::size_t>(count));
        bytesArriving_ += static_cast<std::size_t>(count);
        const std::optional<std::size_t> needed = NeededBytes(arriving.bytes);
        if (!needed || arriving.bytes.size() < *needed)
            return true;
        bytesArriving_ -= arriving.bytes.size();
        pool_.enqueue([this, socket = arriving.socket, request = std::move(arriving.bytes)]() mutable {
            ArrivedStream stream(socket, std::move(request));
            bool isClosed = false;
            process_request(stream, true, isClosed, nullptr);
            ::shutdown(socket, SHUT_RDWR);
            close(socket);
        });
        return false;
    }

    void Close(const Arriving& arriving) {
        bytesArriving_ -= arriving.bytes.size();
        close(arriving.socket);
    }

    // Past the bound, the connection that has waited longest makes room.
    void AdmitNewcomers() {
        std::vector<int> come;
        {
            const std::scoped_lock lock(mutex_);
            come.swap(come_);
        }
        for (const int socket : come) {
            if (arriving_.size() >= kMostArriving) {
                Close(arriving_.front());
                arriving_.erase(arriving_.begin());
            }
            arriving_.push_back({socket, Clock::now() + requestTime_, {}});
        }
    }

    const std::chrono::seconds requestTime_;
    int wake_[2] = {-1, -1};
    std::mutex mutex_;
    std::vector<int> come_;
    // Only the gate's thread touches these.
    std::vector<Arriving> arriving_;
    std::size_t bytesArriving_ = 0;
    GrowingPool pool_;
    std::jthread thread_;
};

namespace {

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

HttpListener::HttpListener(int port, Handler handler, std::chrono::seconds requestTime)
    : server_(std::make_unique<GatedServer>(requestTime)) {
    // The library's default would let two servers share a port.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server_->set_payload_max_length(kMaxBodyBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    server_->set_write_timeout(kSocketTimeoutSeconds);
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
