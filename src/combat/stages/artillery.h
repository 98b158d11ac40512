// An artillery of the raid. Monsters that reach it cost it a life and are removed; players who stay beside it hold it,
// and once it is held long enough it sets the next stage and switches itself off.
#pragma once

#include "combat/stages/stage.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

class Animation;
class DudavIzave;
class GSidentification;
class MeshRenderer;
class SceneEvent_M301;
class ShowHeadUI;
class SphereCollider;

// The hearts and the hold bar over an artillery.
class ArtilleryHeadUI final : public Component {
public:
    std::vector<Handle<CanvasGroup>> LoveList;
    Handle<SliderWidget> OccupiedSlider;
    VY_FIELDS(LoveList, OccupiedSlider)

    void SetHP(int HP);
    void SetOccupiedValue(float BaseValue, float NowValue);
};

class Artillery final : public Component {
public:
    static constexpr int kLives = 3;

    float InjuryRange = 1;
    float InjuryTime = 0.3f;
    float OccupieRange = 2;
    float EndTime = 20;
    Vyperon::GameStageEnum GameStageEnum = Vyperon::GameStageEnum::Artillery1_End;
    std::array<Handle<SceneObject>, 3> GasFX;
    VY_FIELDS(InjuryRange, InjuryTime, OccupieRange, EndTime, GameStageEnum, GasFX)

    int HP = kLives;
    bool IsDeath = false;
    double InjuryTimeN = 0;
    std::vector<int> InjureIDs, OccupiedIDs;
    // One entry for each segment that came in.
    std::vector<Handle<GSidentification>> Holders;
    float OccupiedTimer = 0;
    float Occupiedvalue = 0;
    int GasStage = 0;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override;

private:
    void Damage();
    void Hold();
    void Gas();
    void ShowHead();

    Handle<SceneEvent_M301> stage_;
    Handle<ShowHeadUI> headUI_;
    Handle<ArtilleryHeadUI> headIcon_;
    Handle<Animation> animation_;
    Handle<MeshRenderer> model_;
    Handle<SphereCollider> trigger_;
    int OldHP = -1;
    float OldOccupiedTimer = -1;
    // Monsters that cost a life and whose death has not come back from the server yet.
    std::vector<Handle<DudavIzave>> leaving_;
};

} // namespace Vyperon
