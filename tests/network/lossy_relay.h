// A bad link on loopback: passes datagrams between one server and whoever else writes to it, dropping a share of them
// and holding the rest for a while, in both directions. It runs on a thread of its own from construction to
// destruction.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <queue>
#include <random>
#include <thread>
#include <vector>

#include <boost/asio/ip/udp.hpp>

namespace Vyperon::Orvel {

class LossyRelay {
public:
    struct Faults {
        // From 0, which drops nothing, to 1, which drops everything.
        double dropShare = 0;
        std::chrono::milliseconds delay{0};
        // A fixed seed repeats the same series of draws, though which datagram meets which draw
        // depends on the order of arrival.
        unsigned seed = 7;
    };

    explicit LossyRelay(Faults faults) : faults_(faults), chance_(faults.seed) {
        // Has to come before the thread starts: a blocking receive would hold up the sending of
        // due datagrams and the check for the end.
        socket_.non_blocking(true);
        worker_ = std::thread([this] { Run(); });
    }
    ~LossyRelay() {
        // The flag lets the loop finish its round, and the join keeps the socket and queue alive
        // until it has. Datagrams still held are discarded.
        isRunning_ = false;
        worker_.join();
    }
    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    int Port() const { return socket_.local_endpoint().port(); }
    // Until it is set, whatever arrives is dropped.
    void Forward(int serverPort) {
        // The worker reads the server's address under the same lock.
        const std::scoped_lock lock(mutex_);
        server_ = Endpoint(boost::asio::ip::address_v4::loopback(), serverPort);
    }
    int Dropped() const { return dropped_; }

private:
    using Endpoint = boost::asio::ip::udp::endpoint;
    using Moment = std::chrono::steady_clock::time_point;
    struct Held {
        Moment due;
        std::vector<unsigned char> bytes;
        Endpoint to;
        // Together with std::greater this puts the earliest due datagram on top of the queue.
        bool operator>(const Held& other) const { return due > other.due; }
    };

    void Run() {
        // Larger than any UDP datagram, so none is cut short.
        std::vector<unsigned char> buffer(65536);
        while (isRunning_) {
            ReceiveAll(buffer);
            SendDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void ReceiveAll(std::vector<unsigned char>& buffer) {
        Endpoint sender;
        boost::system::error_code error;
        // With nothing waiting, the call returns 0 and an error at once, which ends the loop.
        while (const std::size_t size = socket_.receive_from(boost::asio::buffer(buffer), sender, 0, error)) {
            if (error)
                return;
            const std::scoped_lock lock(mutex_);
            // Port 0 means that Forward has not been called. These datagrams do not count as
            // dropped.
            if (server_.port() == 0)
                continue;
            // Whoever wrote last, other than the server, gets the server's answers. This is noted
            // before the draw, so even a dropped datagram makes its sender known.
            if (sender != server_)
                client_ = sender;
            if (std::uniform_real_distribution(0.0, 1.0)(chance_) < faults_.dropShare) {
                ++dropped_;
                continue;
            }
            const Endpoint to = sender == server_ ? client_ : server_;
            held_.push({std::chrono::steady_clock::now() + faults_.delay, {buffer.begin(), buffer.begin() + size}, to});
        }
    }

    void SendDue() {
        const Moment now = std::chrono::steady_clock::now();
        const std::scoped_lock lock(mutex_);
        while (!held_.empty() && held_.top().due <= now) {
            boost::system::error_code ignored;
            // A failed send is just one more lost datagram.
            socket_.send_to(boost::asio::buffer(held_.top().bytes), held_.top().to, 0, ignored);
            held_.pop();
        }
    }

    const Faults faults_;
    boost::asio::io_context context_;
    // Port 0 lets the system pick a free one, which Port() then reports. The context is declared
    // first because the socket is built from it.
    boost::asio::ip::udp::socket socket_{context_, Endpoint(boost::asio::ip::address_v4::loopback(), 0)};
    std::mutex mutex_;
    Endpoint server_, client_;
    std::minstd_rand chance_;
    std::priority_queue<Held, std::vector<Held>, std::greater<>> held_;
    std::atomic<int> dropped_ = 0;
    std::atomic<bool> isRunning_ = true;
    std::thread worker_;
};

} // namespace Vyperon::Orvel
