// What the match world tells the windows above it.
#pragma once

#include "engine/core/event.h"

namespace Vyperon {

namespace VyperPacket {
struct GameResultPacket;
}

struct MatchNotices {
    static constexpr int kBirthFace = 8, kKillerFace = 9, kWinnerFace = 10;

    // A slot, the face to show on its head marker, and for how many seconds.
    static inline Event<std::uint8_t, int, float> FaceShown;
    // The own snake has died. The slot is its killer's, and may belong to no snake.
    static inline Event<std::uint8_t> OwnSnakeKilled;
    // The result has come: time for the time-up steps, which end in GamePlayManager::GameEnd.
    static inline Event<> TimeUp;
    // Follows TimeUp, with the rewards for the settlement.
    static inline Event<const VyperPacket::GameResultPacket&> ResultArrived;
};

} // namespace Vyperon
