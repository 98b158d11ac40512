// The script of the training room. It watches how far the player is from the centre, pauses the game at fixed
// distances to explain something, and goes on when the player gives the awaited response.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/data_context.h"

#include <bitset>

namespace Vyperon {

class train final : public Component {
public:
    VY_NESTED_ENUM(Response, int, None = 0, Steer = 1, SpeedUp = 3, Tap = 4);

    int Ai = 1; // computer snakes
    float bornRadius = 6;

    // The response that the paused game waits for; None while it runs.
    Response missionRequest() const { return overlay_->Awaited; }
    bool isTextAllReveal() const { return overlay_->IsRevealed; }

    void CoverBtn() { Respond(Response::Tap); }
    void TrainToLobby();

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    // The steps of the course, and the dialogs outside it. Each number is also that of its texts.
    enum Dialog {
        kSteer = 0,
        kSpeedUp = 1,
        kWrongWay = 2,
        kEdge = 3,
        kStorm = 4,
        kKill = 5,
        kLoot = 6,
        kEscape = 7,
        kSafe = 8,
        kHunt = 9,
        kDeath = 10,
        kFinish = 11
    };

    struct Overlay : DataContext {
        Property<Response> Awaited{this, "Awaited"};
        Property<std::string> Text{this, "Text"};
        // How many of the text's characters have been typed.
        Property<int> Typed{this, "Typed"};
        Property<bool> IsRevealed{this, "IsRevealed"};
        Property<std::string> Hint{this, "Hint"};
        Property<std::string> Mission{this, "Mission"};
        // The own snake shows low on the screen, so the words go to the top for this pause.
        Property<bool> IsHeadLow{this, "IsHeadLow"};
        Command CoverBtn{this, "CoverBtn"};
    };

    void createAI();
    void ShowOverlay();
    void TypeText();
    void FollowCourse();
    void WatchDirection();
    bool IsPlayerOnCourse() const;
    bool IsNear(float distance) const { return std::abs(selfDis - distance) < 1; }
    void OnComputerBeaten(Dialog dialog);
    void OnPlayerDestroyed();
    void stop(Dialog dialog, Response awaited);
    void Respond(Response userRespon);
    void resume();

    std::shared_ptr<Overlay> overlay_ = std::make_shared<Overlay>();
    std::bitset<kFinish + 1> checkPoints;
    std::vector<float> deg; // each computer snake's turn per step while it circles
    enum class AiMode { Circling, Chasing } aiMode = AiMode::Circling;
    float selfDis = 0;
    float minDis = 25; // the nearest to the centre so far
    bool isMoveCorrectDirection = false;
    float typed_ = 0;
    float typingSpeed_ = 0;
};

} // namespace Vyperon
