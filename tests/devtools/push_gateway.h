// A push gateway of its own for a test, on a free loopback port, ended with the test.
#pragma once

#include <string>
#include <sys/types.h>

namespace Vyperon {

class PushGateway {
public:
    // Throws std::runtime_error when it does not come up.
    PushGateway();
    PushGateway(const PushGateway&) = delete;
    ~PushGateway();

    int Port() const { return port_; }
    // What it holds now, in the exposition format.
    std::string Metrics() const;
    // The value of the series whose line holds every one of the labels given, such as `job="deviced1"`.
    std::optional<double> Find(const std::string& name, const std::vector<std::string>& labels) const;

private:
    int port_ = 0;
    pid_t pid_ = 0;
};

} // namespace Vyperon
