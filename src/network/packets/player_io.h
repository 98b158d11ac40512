// What a player sees of a match and what it can do there, and how a bot is plugged in to play in the user's place.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "network/packets/records.h"

namespace Vyperon {

struct Account;

class IPlayerInput {
public:
    virtual ~IPlayerInput() = default;

    Event<const VyperPacket::EnvironmentPacket&> onReceiveEnvironment;
    Event<const GameEvents&> onReceiveGameEvent;
    Event<const VyperPacket::DropItemPacket&> onReceiveDropItem;
    Event<int> onReceiveBonuspot;
    Event<const VyperPacket::GameResultPacket&> OnGameResult;
    Event<const VyperPacket::GamersPacket&> onReceiveGamerInfo;
    Event<const Value&> onReceiveBroadcast;
    Event<const std::string&> onReceivePureData;
    Event<const Value&> onReceiveGameStart;
    Event<const Bytes&> onReceiveRMGamer;
    Event<int> onReceiveCountDown;
    Event<float> onReceiveGameTime;
};

class IPlayerOutput {
public:
    virtual ~IPlayerOutput() = default;

    // Degrees, counter-clockwise from the world's +x axis.
    virtual void SendInput(float angle) = 0;
    virtual void SendInput(VyperPacket::Skill::Category skill) = 0;
    virtual void Rebirth(int type) = 0;
    virtual void UseItem() = 0;
    virtual void Broadcast(const std::string& data) = 0;
    // One combat text.
    virtual void Send(const std::string& data) = 0;
};

struct BotEvents {
    IPlayerInput& input;
    IPlayerOutput& output;
};

class IBotProxy {
public:
    virtual ~IBotProxy() = default;

    virtual void GameStart(const Account& account, int slotId, BotEvents bot) = 0;
    virtual void GameUpdate(TimeSpan time) = 0;
    virtual void Reset() = 0;
};

} // namespace Vyperon
