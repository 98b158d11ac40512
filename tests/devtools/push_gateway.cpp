/*
 * Runs a real push gateway as a child process on a loopback port and reads its metrics back for
 * tests. Construction picks a port, starts the program and polls until it reports ready, so a
 * finished object can be used at once. Lookups fetch the full metrics text anew on each call and
 * search it line by line. Destruction ends the child and waits for it.
 */
#include "tests/devtools/push_gateway.h"

#include "engine/core/text.h"
#include "engine/net/http.h"

#include <csignal>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Vyperon {
namespace {

// Binding to port 0 lets the system choose a free port, and getsockname reads which one it was.
// The probe is closed before returning so that the gateway can bind the same port.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

} // namespace

PushGateway::PushGateway() : port_(FreePort()) {
    const std::string listen = fmt::format("--web.listen-address=127.0.0.1:{}", port_);
    // The array borrows the text of listen, which must stay alive until the spawn returns. The
    // null pointer marks the end of the arguments.
    const char* arguments[] = {"prometheus-pushgateway", listen.c_str(), "--log.level=warn", nullptr};
    if (posix_spawnp(&pid_, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("prometheus-pushgateway could not be started; scripts/setup installs it");
    // Real time, as it is another program that comes up.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (Http::Send({.url = fmt::format("http://127.0.0.1:{}/-/ready", port_), .timeoutSeconds = 1}).Ok())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("the push gateway did not come up");
}

PushGateway::~PushGateway() {
    // The wait collects the child's exit status, so no zombie process is left behind.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string PushGateway::Metrics() const {
    const Http::Response response = Http::Send({.url = fmt::format("http://127.0.0.1:{}/metrics", port_)});
    if (!response.Ok())
        throw std::runtime_error("the push gateway did not answer: " + response.error);
    return response.body;
}

std::optional<double> PushGateway::Find(const std::string& name, const std::vector<std::string>& labels) const {
    for (const std::string& line : Split(Metrics(), '\n')) {
        // The brace keeps a name from matching a longer one: "jobs" does not find "jobs_total{". A
        // series printed without labels is not found either.
        if (!line.starts_with(name + "{"))
            continue;
        // Labels are matched as plain text in any order, and an empty list accepts the first
        // series of that name. The value is what follows the last space.
        if (std::ranges::all_of(labels,
                                [&](const std::string& label) { return line.find(label) != std::string::npos; }))
            return std::stod(line.substr(line.rfind(' ') + 1));
    }
    return std::nullopt;
}

} // namespace Vyperon
