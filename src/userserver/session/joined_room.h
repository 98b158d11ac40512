// The room that the lobby, the waiting room and the match are about. The lobby writes it; it outlasts scene changes.
#pragma once

#include "engine/core/enum.h"

namespace Vyperon {

struct JoinedRoom {
    // How the player entered it.
    VY_NESTED_ENUM(EJoinRoomType, std::uint8_t, Standard, Practice, Lumora, Game1, Game2, Train, DebugOffLine);

    static inline EJoinRoomType JoinRoomType = EJoinRoomType::Standard;
    static inline std::string JoinRoomID;
    static inline int Lobby_JoinRoomPrice = 0;
    static inline int Lobby_JoinRoomPriceIndex = 0;
    static inline bool IsEventTime = false;
};

} // namespace Vyperon
