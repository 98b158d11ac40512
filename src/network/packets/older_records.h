// Records of earlier protocols. No current message carries them, so the frame reader does not accept them.
#pragma once

#include "network/packets/direction.h"
#include "network/packets/records.h"

namespace Vyperon {

namespace Orvel::Projects::Vyper::Packet {

// Snake is the first member and so 0, which a default Base already carries.
enum class OperatorCode : std::uint8_t { Snake };

struct Base {
    OperatorCode Code = OperatorCode::Snake;
    VY_FIELDS(Code)
};

// Position may have any length and starts empty, while PacketToSnake::ToVector3 throws for fewer
// than three values. Rotation is a plain float, unlike the D32 heading in Gamer::Pose.
struct SnakePacket : Base {
    std::uint8_t PlayerId = 0;
    std::vector<float> Position;
    float Rotation = 0;
    VY_FIELDS_WITH_BASE(Base, PlayerId, Position, Rotation)
};

struct Test {
    std::string Text;
    VY_FIELDS(Text)
};

struct QueueInfo {
    std::string Key;
    std::string DeviceID;
    VY_FIELDS(Key, DeviceID)
};

struct JoinQueueResponse {
    std::uint8_t PlayerId = 0;
    bool Success = false;
    VY_FIELDS(PlayerId, Success)
};

} // namespace Orvel::Projects::Vyper::Packet

struct KillBroadcast {
    std::string winnerID, loserID, winnerNickname, loserNickname;
    VY_FIELDS(winnerID, loserID, winnerNickname, loserNickname)
};

struct StatusBroadcast {
    std::string remoteID;
    int remoteStatus = 0;
    VY_FIELDS(remoteID, remoteStatus)
};

struct RebootBroadcast {
    std::string remoteID, remoteNickname, remoteModelName;
    std::vector<float> remoteBornPosition, remoteBornEulerAngle;
    VY_FIELDS(remoteID, remoteNickname, remoteModelName, remoteBornPosition, remoteBornEulerAngle)
};

// Each axis has a list of its own. Nothing in the type ties the four lengths together, so code
// that walks them by one index must check every list.
struct MapEnergy {
    std::vector<float> positionX, positionY, positionZ;
    std::vector<int> energyStyle;
    VY_FIELDS(positionX, positionY, positionZ, energyStyle)
};

// Adds no field but is a type of its own: Value compares types exactly, so TryGet<MapEnergy>()
// gives null for a value that holds this one.
struct InitMapEnergy : MapEnergy {};

// The world state that the development tools read.
namespace GamingServer::Gaming::Packet {

struct Item {
    std::string ID;
    int Price = 0;
    VY_FIELDS(ID, Price)
};

struct Gamer {
    struct Pose {
        std::array<float, 3> Position{};
        // Starts as code 0, which PacketToSnake takes as +z but Direction::GetAngle as 0 degrees
        // from +x.
        Controller::Direction::D32 Rotation{};
    };
    struct Node {
        std::array<float, 3> Position{};
    };
    struct Trunk {
        float NodeDistance = 0;
        std::vector<Node> Nodes;
        float Collider_Radius = 0;
    };
    struct Character {
        float MoveSpeed = 0;
        float RotateSpeed = 0;
        std::vector<float> SkillCd;
        float Range = 0;
        Trunk Body;
    };

    std::uint8_t PlayerId = 0;
    std::uint8_t HeroId = 0;
    // A set of flags, so several can hold at once: Jump | SpeedUp is 2 | 8 = 10. Test one with
    // HasFlag, not with ==.
    VyperPacket::EGamerState State{};
    Pose Information_position;
    Character Information_character;
    int DiamondValue = 0;
    float NodeLength = 0;
    std::uint8_t KillerID = 0;
};

struct WorldState {
    float GamingTime = 0;
    std::vector<Gamer> Gamers;
    // Type-erased like each of the Commands, so a reader must ask for the exact type that was
    // stored.
    Value SceneObject;
    std::vector<Value> Commands;
};

namespace ExtenstionFunctions {
// Copies every gamer with its nested lists, so the result doesn't depend on the span's storage. An
// empty span gives an empty list.
inline std::vector<Gamer> GamerToList(std::span<const Gamer> gamers) {
    return {gamers.begin(), gamers.end()};
}
} // namespace ExtenstionFunctions

} // namespace GamingServer::Gaming::Packet
} // namespace Vyperon
