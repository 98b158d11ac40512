// The components on the offline simulation's unseen spheres.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

namespace SphereTag {
inline constexpr const char* kBody = "Player";
inline constexpr const char* kFood = "Respawn";
inline constexpr const char* kTrap = "RSSector";
} // namespace SphereTag

// On every body sphere: whose it is.
class GSid final : public Component {
public:
    std::uint8_t slot = 0;
    std::uint8_t GetMyId() const { return slot; }
};

// On a food sphere.
class GSeg final : public Component {
public:
    std::uint32_t id = 0;
    std::uint32_t GetEgId() const { return id; }
};

// Kills its character when the head touches another one.
class GSHead final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// Follows a head, picks food up and notices traps.
class GSCollector final : public Component {
public:
    std::uint8_t slot = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Makes a trap grow, last and vanish.
class GStp final : public Component {
public:
    struct trap {
        int id = 0; // the owner's slot
        float duration = 10, spellTime = 0.5f;
        float scale = 7;
        int suffer = 1; // the status bit that it sets
        int type = 0;
    };

    trap data;

    void OnEnabled() override { steps_ = 0; }
    void OnPhysicsStep() override;

private:
    int steps_ = 0;
};

} // namespace Vyperon
