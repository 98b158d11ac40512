// Components that draw: meshes, lines and text in the world.
#pragma once

#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/step_smoother.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

struct DrawList;
class Texture;

// Light baked into a texture. A renderer names its lightmap by its index in the scene's list.
struct LightmapData {
    std::shared_ptr<Texture> lightmapColor;
};

// The lightmaps of the scenes that are open.
struct SceneLightmaps final : EngineService {
    static std::vector<LightmapData>& Current() { return Engine::Service<SceneLightmaps>().lightmaps; }

    std::vector<LightmapData> lightmaps;
};

class Renderer : public Component {
public:
    static constexpr int kNoLightmap = -1;

    // Usually shared. Renderers with the same mesh and material are drawn in one call.
    std::shared_ptr<Material> material;
    // Where its light lies in the scene's lightmaps: an index, and the scale (x, y) and offset (z, w) of its part.
    int lightmapIndex = kNoLightmap;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    VY_FIELDS(material, lightmapIndex, lightmapScaleOffset)

    // Replaces a shared material by a copy for this renderer alone. Throws when there is no material.
    Material& OwnMaterial();

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Adds what lies in the list's frustum.
    virtual void Draw(DrawList& list) = 0;

private:
    friend class Picture;
    std::weak_ptr<Material> ownMaterial_;
    std::size_t pictureIndex_ = 0;
};

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    // Multiplies the material's colour without costing a call of its own.
    Color tint;
    // For an object that moves in physics steps.
    bool interpolate = false;
    VY_FIELDS_WITH_BASE(Renderer, mesh, tint, interpolate)

    // Whether it lies in an enabled camera's frustum now. This needs no display.
    bool IsOnScreen() const;

private:
    void Draw(DrawList& list) override;
    std::pair<Vec3, float> WorldBounds() const;

    StepSmoother smoother_;
};

// A band through points. Its texture runs along it once, from the first point to the last.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    // Lies flat instead of facing the camera.
    bool flat = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;
    // Multiplies the alpha along the line, from 0 to 1, when it has keys.
    Curve alpha;
    // Rounds both ends.
    int capVertices = 0;
    VY_FIELDS_WITH_BASE(Renderer, points, worldSpace, flat, startWidth, endWidth, startColor, endColor, alpha,
                        capVertices)

private:
    void Draw(DrawList& list) override;

    Mesh band_;
};

// One line of outlined text, centred on its object and readable from -z.
class TextRenderer : public Renderer {
public:
    std::string text;
    float lineHeight = 1;
    Color color;
    Color outline{0.118f, 0.09f, 0.275f};
    bool faceCamera = false;
    VY_FIELDS_WITH_BASE(Renderer, text, lineHeight, color, outline, faceCamera)

    void OnCreated() override;

private:
    void Draw(DrawList& list) override;

    std::string drawnText_;
    float aspect_ = 1;
};

} // namespace Vyperon
