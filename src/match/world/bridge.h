// Joins the match scene to the way the room was entered: sets the kind of room, chooses between the network feed and
// the offline simulation, and hands the own snake to the camera and the leaderboard.
#pragma once

#include "engine/scene/scene_object.h"
#include "match/world/match_notices.h"

namespace Vyperon {

class GamePlayStatistics;
class RespawnView;

class DudavIzaveBridge final : public Component {
public:
    static inline Handle<DudavIzaveBridge> inst;

    Handle<RespawnView> rspView;
    Handle<GamePlayStatistics> gpStatistics;

    static void SendCheckpoint(MatchNotices::Checkpoint checkpoint) {
        MatchNotices::CheckpointPassed.Raise(checkpoint);
    }
    static void startGame() { SendCheckpoint(MatchNotices::Checkpoint::GameStart); }
    // The readiness votes of the process, never reset. Each vote after the first records that a match is set up.
    static inline int i = 0;
    static void ReadyVoting();

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnOwnSnakeFound();
};

} // namespace Vyperon
