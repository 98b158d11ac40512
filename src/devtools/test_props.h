// Small components of early test scenes: a character walked by a joystick, a box that follows the pointer, a chest
// whose lid opens on a click, the chest models' assets, a sprite and object look-up, a load test of many cubes, and a
// stand-in world manager that holds a few fake players.
#pragma once

#include "engine/physics/physics.h"
#include "engine/render/animation.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "match/control/player_move.h"

#include <map>
#include <optional>

namespace Vyperon {

// Walks its target while a joystick is held, along the joystick's direction. The animator values go by the names of
// `parameters`.
class CubeController final : public Component {
public:
    struct AnimatorParameters {
        std::string moving = "moving", horizotal = "horizotal", vertical = "vertical";
        VY_FIELDS(moving, horizotal, vertical)
    };

    Handle<SceneObject> target;
    float speed = 2.5f;
    AnimatorParameters parameters;
    // Whose calls drive it, if any.
    Handle<FixedJoystickHandler> joystick;
    VY_FIELDS(target, speed, parameters, joystick)

    Vec3 direction{0};
    bool cououtine = false;
    // The target's animator: its flag plays the clip of the same name, and its values are kept by name.
    std::map<std::string, float, std::less<>> animatorValues;

    void BeginMove();
    void EndMove();
    void UpdateDirection(const Vec3& value);

    bool IsMoving() const { return cououtine; }

    void OnStart() override;

private:
    Routine Move();
    Animation* TargetAnimation() const;
};

// The hit of a ray from the main camera through the pointer, within the distance.
std::optional<Physics::RaycastHit> PointerHit(float maxDistance);

// Each click grows the box by half a unit a side; then the box goes where the pointer's ray meets something.
class TestUUU final : public Component {
public:
    static constexpr float kGrowth = 0.5f, kRayLength = 1000;

    Handle<SceneObject> BOX;
    VY_FIELDS(BOX)

    std::optional<Vec3> rayHit;

    void OnFrame() override;
};

// Turns a chest's lid toward its open or its closed pose; a click on the chest opens it, or toggles it when it may
// close.
class ActivateChest final : public Component {
public:
    Handle<SceneObject> lid, lidOpen, lidClose;
    float openSpeed = 5;
    bool canClose = false;
    VY_FIELDS(lid, lidOpen, lidClose, openSpeed, canClose)

    bool _open = false;

    void OnFrame() override;
};

// The chest models and their textures.
class TCMTemplates final : public Component {
public:
    Template chestSmall, chestMedium, chestLarge;
    std::shared_ptr<Texture> borderWood, borderMetal, baseWood, baseMetal;
    VY_FIELDS(chestSmall, chestMedium, chestLarge, borderWood, borderMetal, baseWood, baseMetal)
};

// Sprites and objects by name, as a theme that came from a bundle would give them.
class AssetBundleThemeTest {
public:
    std::map<std::string, std::string, std::less<>> mBundleDic;
    std::map<std::string, Handle<SceneObject>, std::less<>> mBundleObj;

    // Nothing is downloaded.
    void DownloadBundle(std::string_view bundleName, const std::function<void()>& success,
                        const std::function<void()>& fail);
    // "" after an empty log line when there is none.
    std::string GetSprite(std::string_view spriteName) const;
    // Throws std::out_of_range for a name that is not present.
    SceneObject* GetObject(std::string_view objectName) const;
};

// A load test: ten thousand cubes when the scene starts.
class multiObj final : public Component {
public:
    static constexpr int kCubes = 10'000;
    void OnStart() override;
};

class obstacleCollect final : public Component {};
class renderBitmap final : public Component {};

// A world manager without a server: four fake players' start values, which nothing reads.
class PseudeGSWorldManager final : public Component {
public:
    static constexpr int kPlayers = 4;

    std::uint8_t mySkin = 1;
    std::array<std::uint8_t, kPlayers> _id{0, 1, 2, 3}, _model{1, 2, 3, 4}, _item{}, _status{};
    std::array<Vec3, kPlayers> _pos{}, _ang{};
    std::array<int, kPlayers> _length{10, 10, 10, 10}, _diamond{};
    std::array<std::string, kPlayers> _nickname{};
    std::array<float, kPlayers> _energy{100, 100, 100, 100};
    std::vector<Handle<SceneObject>> dummys;
    VY_FIELDS(mySkin, dummys)
};

} // namespace Vyperon
