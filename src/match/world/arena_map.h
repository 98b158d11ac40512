// The items on the arena's floor, by the server's ids, and the pools that they and the birth effects come from.
// Nothing is destroyed during a match.
#pragma once

#include "engine/scene/template.h"

namespace Vyperon {

class DudavIzave;
class Material;

class ArenaMap final : public Component {
public:
    // The first four are the wire's item types.
    enum class Style : std::uint8_t { SmallFood, BigFood, Diamond, GroundItem, FlyingDiamond = 200 };

    // The items shown now.
    static inline std::map<std::uint32_t, Handle<SceneObject>> Nodes;

    // A round arena can be generated instead of being laid out in the scene.
    bool isGenerateInstMap = false;
    Template refObstacleObj, refBoundaryObj;
    Vec2 mapSize{50};
    Vec4 regionDefine{0.25f, 0.5f, 0.75f, 1}; // the sizes of the four floor rings
    std::vector<std::shared_ptr<Material>> mapStyleList;
    std::string obstacleSeed; // one digit for each obstacle: its distance from the centre
    float radius = 1;
    int face = 48;
    VY_FIELDS(isGenerateInstMap, refObstacleObj, refBoundaryObj, mapSize, regionDefine, mapStyleList, obstacleSeed,
              radius, face)

    Handle<SceneObject> mapRoot;

    // Shows an item, unless its id is shown already or its style is unknown. A diamond flies in from the spray point.
    void InstEnergy(std::uint32_t id, const Vec3& position, Style style, const Vec3& sprayPoint);
    static SceneObject* Remote_GetInst(std::uint32_t id);
    // The item flies into the snake's mouth, or fades where it lies.
    void Remote_EnergyConsume(std::uint32_t id, DudavIzave& snake);
    void Remote_EnergyDestroy(std::uint32_t id);
    static void DestroyNodesKey(std::uint32_t id) { Nodes.erase(id); }
    // A victim's diamonds fly to its killer.
    void CreateDiamondWithPosition(const std::vector<Vec3>& positions, DudavIzave& snake);

    static SceneObject& InstantiateFromPool(const Template& source, const Vec3& position, const Quat& rotation,
                                            Style style);
    static void DestroyToPool(SceneObject& object, Style style);
    // Null for a name other than "firstBorn", "free", "fee" and "zTicket".
    static SceneObject* InstBornEffectFromPool(const Vec3& position, const Quat& rotation, const std::string& name);
    static void DestBornEffectToPool(SceneObject& object, const std::string& name);

    void OnStart() override;

private:
    void FillPool(Style style, const Template& source);
    void BuildFloorRings();
    void BuildPiece(const Template& source, float distance, float degrees, const char* suffix, const char* tag);
};

// Remembers some snake of the scene.
class ArenaMapEvent final : public Component {
public:
    Handle<DudavIzave> gSnake;

    void OnStart() override;
};

} // namespace Vyperon
