/*
 * Requests are told apart by the text under key 0, and replies carry that text back under the same
 * key. Account requests read and write a store that belongs to the session; group requests work on
 * two maps that mirror each other, from key to members and from member to key. Both maps must
 * change together, because a group is looked up with `at` on the strength of groupOf_ alone.
 * Sessions are known by their address, so Forget has to run before one is destroyed.
 */
#include "local_servers/game/example_services.h"

namespace Vyperon::LocalServers {
namespace {

const std::string& Text(const Payload& payload, std::uint8_t key, std::size_t mostLength) {
    const std::string& text = payload.Get<std::string>(key);
    Require(text.size() <= mostLength, ECode::InputError, "The text is too long.");
    return text;
}

} // namespace

void ExampleServices::OnAccount(const Session& session, const Payload& payload) {
    const std::string& kind = payload.Get<std::string>(0);
    const std::string& key = Text(payload, 1, kMostTextLength);
    auto& store = stores_[&session];
    if (kind == "Get") {
        const auto found = store.find(key);
        return session.Send(EOperationCode::AccountExample,
                            {{0, kind}, {1, found == store.end() ? "" : found->second}});
    }
    Require(kind == "Set", ECode::InputError, "The account service knows Get and Set.");
    // Key and value share one allowance: a key of 100 bytes leaves 1900 for the value. With 64
    // keys, a store holds at most 128,000 bytes of text.
    const std::string& value = Text(payload, 2, kMostTextLength - key.size());
    // A full store still lets an existing key be overwritten, as that adds no entry.
    Require(store.contains(key) || store.size() < kMostKeysEach, ECode::InputError, "The store is full.");
    store[key] = value;
    session.Send(EOperationCode::AccountExample, {{0, kind}, {1, "OK"}});
}

void ExampleServices::OnGroup(const Session& session, const Payload& payload) {
    const std::string& kind = payload.Get<std::string>(0);
    if (kind == "Join") {
        // The key is checked before the old group is left, so a refused join leaves the session
        // where it was.
        const std::string& key = Text(payload, 1, kMostGroupKeyLength);
        Leave(session);
        groups_[key].insert(&session);
        groupOf_[&session] = key;
    } else if (kind == "Exit") {
        Leave(session);
    } else if (kind == "GetList") {
        std::vector<Value> members;
        // Without a group the list is empty, which is no error here, unlike for Broadcast. The
        // asker is in its own list.
        if (const auto group = groupOf_.find(&session); group != groupOf_.end())
            for (const Session* member : groups_.at(group->second))
                members.emplace_back(static_cast<int>(member->peer));
        session.Send(EOperationCode::GroupExample, {{0, kind}, {1, std::move(members)}});
    } else {
        Require(kind == "Broadcast", ECode::InputError, "The group service knows Join, Exit, GetList and Broadcast.");
        const std::string& message = Text(payload, 1, kMostTextLength);
        const auto group = groupOf_.find(&session);
        Require(group != groupOf_.end(), ECode::InputError, "Join a group first.");
        for (const Session* member : groups_.at(group->second))
            if (member != &session)
                member->Send(EOperationCode::GroupExample, {{0, kind}, {1, message}});
    }
}

void ExampleServices::Leave(const Session& session) {
    const auto group = groupOf_.find(&session);
    if (group == groupOf_.end())
        return;
    auto& members = groups_.at(group->second);
    members.erase(&session);
    // Empty groups are dropped, so keys that were once used do not pile up.
    if (members.empty())
        groups_.erase(group->second);
    // This goes last, because `group` supplies the key for the lines above.
    groupOf_.erase(group);
}

// Were an entry left behind, a broadcast would send through a dangling pointer, and a later
// session at the same address would inherit the old store.
void ExampleServices::Forget(const Session& session) {
    Leave(session);
    stores_.erase(&session);
}

} // namespace Vyperon::LocalServers
