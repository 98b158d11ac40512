// What a scene component implements to receive the match feed. PacketReceiver::SetHandler collects them.
#pragma once

#include "network/packets/codes.h"
#include "network/packets/payload.h"

namespace Vyperon {

class IPacketReceiver {
public:
    virtual ~IPacketReceiver() = default;

    virtual ByteCode OperationCode() const { return EOperationCode::GameLogic; }
    virtual void GamePacketReceive(const Payload& packet) = 0;
};

// Receives the value of one payload key.
class IDataReceiver {
public:
    virtual ~IDataReceiver() = default;

    virtual ByteCode OperationCode() const { return EOperationCode::GameLogic; }
    virtual ByteCode SwitchCode() const = 0;
    virtual void GameDataReceive(const Value& objs) = 0;
};

} // namespace Vyperon
