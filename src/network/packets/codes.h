// The operation codes of the game-server link, and the keys and commands inside each operation.
#pragma once

#include "engine/core/enum.h"

#include <cstdint>

namespace Vyperon {

enum class EOperationCode : std::uint8_t {
    Gaming = 2,
    Lobby = 7,
    ToArena = 8,
    GameLogic = 10,
    // The developer example's key-value and chat-group services.
    AccountExample = 11,
    GroupExample = 12,
    GameRoom = 30,
    ReqResTask = 40,
    Error = 255,
};

// Gaming: the command stands under key 0 and its argument, if any, under key 1.
struct ClientGameCode {
    static constexpr std::uint8_t DIRECTION = 10;
    static constexpr std::uint8_t Rebirth = 12;
    static constexpr std::uint8_t SKILL = 14;
    static constexpr std::uint8_t Item = 15;
    static constexpr std::uint8_t ArenaSceneLoaded = 20;
    static constexpr std::uint8_t ArenaReady = 21;
    static constexpr std::uint8_t Leave = 22;
    static constexpr std::uint8_t Broadcast = 71;
    static constexpr std::uint8_t PureData = 150;

    // The argument of Rebirth: how it is paid.
    enum class ERebirth : int { Free, Ticket, Resource };
};

// Lobby, from the client: the code is the key, and its value is JSON text.
enum class EClientLobbyCode : std::uint8_t {
    QuickJoin = 6,
    JoinRoom = 7,
    PlayerReady = 10,
    LeaveRoom = 16,
    Register = 100,
    Emoticon = 120,
};

// Lobby, from the server: the code stands under key 0, as a number or a name.
VY_ENUM(EServerLobbyCode, std::uint8_t, PrepareToArena = 18, Rooms = 51, AllPeers = 52, Disconnect = 101,
        Emoticon = 120);

// ToArena: the codes are the keys.
enum class EClientToArenaCode : std::uint8_t { LoadingPercent = 1, Ready = 2 };
enum class EServerToArenaCode : std::uint8_t { EnterArena = 1, DeleteArenaPlayers = 2, KickOff = 4, StartReady = 8 };

// ReqResTask: the game server's services.
struct VyperServiceCode {
    static constexpr std::uint16_t GetRoomList = 0;
    static constexpr std::uint16_t JoinRoom = 1;
    static constexpr std::uint16_t QuickJoin = 2;
};

namespace VyperPacket {

// GameLogic: the payload's keys, each with the type of its value.
enum class EServerGameCode : int {
    Bonuspot = 2,            // int
    Environment = 4,         // EnvironmentPacket or float; see ReadEnvironment
    GameEvent = 5,           // GameEvents
    GamerInfo = 6,           // GamersPacket
    DropItem = 8,            // DropItemPacket
    CountDown = 20,          // int, seconds
    GameTime = 21,           // float
    Env_TerrainTrigger = 22, // TerrainTriggerPacket
    RMGamer = 32,            // Bytes, the slots
    Broadcast = 51,          // anything
    GoDebug = 101,           // the server's debug record
    PureData = 150,          // std::string, one combat text
    GameStart = 254,         // anything
    GameResult = 255,        // GameResultPacket
};

constexpr std::uint8_t kPacketNumberKey = 10; // int

} // namespace VyperPacket
} // namespace Vyperon
