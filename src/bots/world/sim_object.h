// The things in a bot's picture of the match, as its nodes see them.
#pragma once

#include "bots/tree/brain_cache.h"
#include "network/packets/records.h"

namespace Vyperon::Bots {

using ExMath::Coordinate::Vector3;
using VyperPacket::EGamerState;
using VyperPacket::ItemType;

// Brains store these bit sets, but no search applies them.
enum class EItemFilter { All = -1, Diamond = 1, BigFood = 2, SmallFood = 4 };
enum class ESnakeFilter {
    All = -1,
    IsAI = 1,
    IsPlayer = 2,
    Richer = 4,
    Invisible = 8,
    NonInvisible = 16,
    God = 32,
    NonGod = 64,
    SpeedUp = 128,
    NonSpeedUp = 256,
    Head = 512,
    Body = 1024
};

// An item, or one sphere of a snake. It is shared, so a target outlives its place in the match.
class ISimObject : public IObject, public std::enable_shared_from_this<ISimObject> {
public:
    virtual Vector3 Position() const = 0;
    virtual Vector3 Velocity() const = 0;
    // The item itself, or the sphere's snake while there is one.
    virtual const IObject* CustomData() const = 0;
};

using SimObjectPointer = std::shared_ptr<ISimObject>;
using SimObjects = std::vector<SimObjectPointer>;

class IItemData {
public:
    virtual ~IItemData() = default;
    virtual ItemType Type() const = 0;
    virtual Vector3 Position() const = 0;
};

class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    virtual int Stake() const = 0;
};

} // namespace Vyperon::Bots
