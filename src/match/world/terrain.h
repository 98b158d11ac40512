// What dresses the arena's floor.
#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace Vyperon {

class ParticleSystem;
class TextRenderer;

// Makes the storm follow the boundary, the bowl in the middle show the pot, and the floor take the theme's colour.
class TerrainMgr final : public Component {
public:
    // Its emitters are laid out for a radius of 10.
    Handle<SceneObject> stormObject;
    std::vector<std::shared_ptr<Material>> terrainMaterials;
    Color outSideColor, edgeColor;
    VY_FIELDS(stormObject, terrainMaterials, outSideColor, edgeColor)

    // Which entry of the registry's bowls suits the room.
    static std::size_t BowlIndex();

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override { SetColor("_Color", kWhite); }

private:
    void OnStartGame();
    void SetColor(PropertyId property, const Color& color);
    void ShowBoundary(float stormRadius);

    bool isInit = false;
    float currentDis = 100;
    float currentPotValue = 100;
    Handle<TextRenderer> potText;
    std::vector<Handle<ParticleSystem>> stormList, treasureList;
};

// Builds a floor of tiles from a small picture: each red, blue, yellow or green pixel takes a tile of its palette.
class TerrainCreator final : public Component {
public:
    std::shared_ptr<Texture> map;
    std::vector<Template> meshPool;
    std::vector<std::size_t> pattleA, pattleB, pattleC, pattleD;
    VY_FIELDS(map, meshPool, pattleA, pattleB, pattleC, pattleD)

    void OnStart() override;

private:
    const std::vector<std::size_t>* PaletteOf(const Color& color) const;
};

} // namespace Vyperon
