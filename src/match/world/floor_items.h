// The components that ride on the map's items.
#pragma once

#include "engine/math/curve.h"
#include "match/world/arena_map.h"

namespace Vyperon {

class ParticleSystem;
class TweenCoordinate;
class TweenScale;

// Lets an item be swallowed or fade away, and then returns it to its pool. Its template has scale tweens below it.
class GSEnergy final : public Component {
public:
    void Show(std::uint32_t id, ArenaMap::Style style);
    // An item that is already leaving goes on as it was.
    void EnergyConsume(DudavIzave& snake);
    void EnergyDestroy();

    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    enum class Status { Lying, Swallowed, Fading };

    void SetSize();
    void MatchDeadSnake();
    void FadeOut();

    Status status = Status::Lying;
    ArenaMap::Style energyStyle{};
    std::uint32_t dicKey = 0;
    Handle<DudavIzave> gSnake;
    std::vector<Handle<TweenScale>> twsList;
    std::vector<Handle<ParticleSystem>> parList;
};

// A diamond's flight. Its emitters named "fly" show on the way, and those named "drop" once it has landed.
class GSDiamond final : public Component {
public:
    void SetDest(const Vec3& from, const Vec3& to);
    // Flies into the snake, `index` places behind the first of its batch, and then returns to its pool.
    void SetTarget(DudavIzave& snake, int index);
    // Stops where it is.
    void EndFlight();

    void OnCreated() override;
    void OnFrame() override;

private:
    void FireDiamond() { ShowLook(true); }
    void ShowLook(bool isFlying);
    void Fly(const Vec3& from, const Vec3& to, int index, const std::function<Curve(float side)>& drawSwing);
    void arrive();

    bool followGSMode = false;
    Handle<DudavIzave> gsTarget;
    Vec3 desPos;
    Handle<TweenCoordinate> twpX, twpY, twpZ;
    std::vector<Handle<ParticleSystem>> parList;
};

} // namespace Vyperon
