// The developer example's services: a key-value store of each connection's own, and chat groups that connections join
// by a key. Both bound what a client may store or say.
#pragma once

#include "local_servers/game/session.h"

#include <set>

namespace Vyperon::LocalServers {

class ExampleServices {
public:
    static constexpr std::size_t kMostTextLength = 2000;
    static constexpr std::size_t kMostKeysEach = 64;
    static constexpr std::size_t kMostGroupKeyLength = 64;

    // Throw Refusal for a request that is malformed or too large.
    void OnAccount(const Session& session, const Payload& payload);
    void OnGroup(const Session& session, const Payload& payload);
    // The connection has gone: its store and its place in a group go with it.
    void Forget(const Session& session);

private:
    void Leave(const Session& session);

    std::map<const Session*, std::map<std::string, std::string>> stores_;
    std::map<std::string, std::set<const Session*>> groups_;
    std::map<const Session*, std::string> groupOf_;
};

} // namespace Vyperon::LocalServers
