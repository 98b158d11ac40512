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

    // For the session's statistics.
    enum class Checkpoint { GameEnter, GameInitStart, GameInitFinish, GameStart };
    static inline Event<Checkpoint> CheckpointPassed;
    // The match is ready to be seen, so the clouds may open.
    static inline Event<> ArenaShown;
    // The training may be skipped through this action, until the offer is withdrawn.
    static inline Event<const Action&> SkipOffered;
    static inline Event<> SkipWithdrawn;
    static inline Event<> LobbyWanted;
};

} // namespace Vyperon
