// A set of connection ends by id, with look-up and broadcast. It does not own them.
#pragma once

#include "network/framework/operations.h"

namespace Vyperon::Orvel {

// Look-up has two forms: GetPeer treats a missing id as an error, while FindPeer reports no match
// with a null pointer.
template <class Peer>
class IGamePeerGroup {
public:
    using Predicate = std::function<bool(const Peer&)>;

    virtual ~IGamePeerGroup() = default;

    virtual void AddPeer(Peer& peer) = 0;
    virtual void RemovePeer(const Peer& peer) = 0;
    virtual Peer& GetPeer(int peerId) const = 0;
    virtual Peer* FindPeer(const Predicate& predicate) const = 0;
    virtual std::vector<Peer*> FindAll(const Predicate& predicate) const = 0;
    virtual std::vector<Peer*> RemoveAll(const Predicate& predicate) = 0;
    virtual void Broadcast(ByteCode operationCode, const Payload& payload) const = 0;
    // Wraps a single value in a payload under switchCode. Implementers have to re-export this
    // overload with a using declaration, because their own override would hide it.
    void Broadcast(ByteCode operationCode, ByteCode switchCode, Value data) const {
        Broadcast(operationCode, Payload{{switchCode, std::move(data)}});
    }
    virtual void Clear() = 0;
};

template <class Peer>
class DefaultGamePeerGroup : public IGamePeerGroup<Peer> {
public:
    using typename IGamePeerGroup<Peer>::Predicate;
    using IGamePeerGroup<Peer>::Broadcast;

    void AddPeer(Peer& peer) override {
        // emplace leaves an existing entry alone, so a duplicate id throws without replacing the
        // first peer.
        if (!_peers.emplace(peer.Id(), &peer).second)
            throw std::invalid_argument("Specific identity of peer has been existed.");
    }

    void RemovePeer(const Peer& peer) override { _peers.erase(peer.Id()); }

    Peer& GetPeer(int peerId) const override {
        const auto found = _peers.find(peerId);
        // A peer that is gone counts as not found, even while its entry remains.
        if (found == _peers.end() || !found->second)
            throw std::out_of_range("Specific identity of peer was not found.");
        return *found->second;
    }

    Peer* FindPeer(const Predicate& predicate) const override {
        for (const auto& [id, peer] : _peers)
            if (peer && predicate(*peer))
                return peer;
        return nullptr;
    }

    std::vector<Peer*> FindAll(const Predicate& predicate) const override {
        std::vector<Peer*> found;
        for (const auto& [id, peer] : _peers)
            if (peer && predicate(*peer))
                found.push_back(peer);
        return found;
    }

    std::vector<Peer*> RemoveAll(const Predicate& predicate) override {
        // The matches are collected first, because RemovePeer erases from the map that FindAll
        // walks.
        std::vector<Peer*> removed = FindAll(predicate);
        for (const Peer* peer : removed)
            RemovePeer(*peer);
        return removed;
    }

    void Broadcast(ByteCode operationCode, const Payload& payload) const override {
        // Iterates over a copy, so a Send that leads to peers being added or removed cannot
        // invalidate the loop.
        for (const auto peers = _peers; const auto& [id, peer] : peers)
            if (peer)
                peer->Send(operationCode, payload);
    }

    void Clear() override { _peers.clear(); }

private:
    // Keyed by the id at the time of adding. RemovePeer asks the peer for its id again, so that id
    // must not change while the peer is in the group.
    std::map<int, Handle<Peer>> _peers;
};

} // namespace Vyperon::Orvel
