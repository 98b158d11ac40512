// The five receivers of the match feed. Each adds its manager to its own object and passes on the keys that concern it.
#pragma once

#include "engine/scene/scene_object.h"
#include "network/gameserver/receivers.h"
#include "network/packets/codes.h"

namespace Vyperon {

class DudavIzaveEnivormentManager;
class DudavIzaveFoodManager;
class DudavIzaveScoreManager;
class DudavIzaveSnakeManager;

// Takes game-logic payloads until the match has ended.
class MatchReceiver : public Component, public IPacketReceiver {
public:
    void GamePacketReceive(const Payload& packet) final;

protected:
    virtual void Receive(VyperPacket::EServerGameCode key, const Value& value) = 0;
};

// Reports, once, that its entries have stopped coming from the server.
class WatchfulReceiver : public MatchReceiver {
public:
    void OnCreated() override;
    void OnFrame() override;

protected:
    WatchfulReceiver(const char* report, float limitSeconds) : report_(report), limitSeconds_(limitSeconds) {}
    void ResetSilence() { silentSeconds_ = 0; }

private:
    const char* report_;
    float limitSeconds_;
    float silentSeconds_ = 0;
    bool alreadSend = false;
};

class PacketReceiver_Enivorment final : public WatchfulReceiver {
public:
    PacketReceiver_Enivorment() : WatchfulReceiver("Do not receive any Enivorment (25s)", 25) {}
    void OnStart() override;

private:
    void Receive(VyperPacket::EServerGameCode key, const Value& value) override;
    Handle<DudavIzaveEnivormentManager> manager_;
};

class PacketReceiver_Food final : public WatchfulReceiver {
public:
    PacketReceiver_Food() : WatchfulReceiver("Do not receive any DropItem (25s)", 25) {}
    void OnStart() override;

private:
    void Receive(VyperPacket::EServerGameCode key, const Value& value) override;
    Handle<DudavIzaveFoodManager> manager_;
};

class PacketReceiver_Snake final : public WatchfulReceiver {
public:
    PacketReceiver_Snake() : WatchfulReceiver("Do not receive any GamerInfo (20s)", 20) {}
    void OnStart() override;

private:
    void Receive(VyperPacket::EServerGameCode key, const Value& value) override;
    Handle<DudavIzaveSnakeManager> manager_;
};

class PacketReceiver_Score final : public MatchReceiver {
public:
    void OnStart() override;

private:
    void Receive(VyperPacket::EServerGameCode key, const Value& value) override;
    Handle<DudavIzaveScoreManager> manager_;
};

class PacketReceiver_Time final : public MatchReceiver {
public:
    // The seconds left; -1 until the server has told them.
    static inline int ServerTime = -1;

    void OnCreated() override { ServerTime = -1; }

private:
    void Receive(VyperPacket::EServerGameCode key, const Value& value) override;
};

} // namespace Vyperon
