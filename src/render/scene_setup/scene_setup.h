// Components that prepare a scene's models, materials, lightmaps and cameras: a snake put together from a skin's part
// templates, meshes shown with colours of their own, cameras and objects that keep their framing while the field of
// view changes, lightmap records and switches, lighter materials, and far meshes regrouped.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

#include <array>

namespace Vyperon {

// Fills the Head, Neck, Body and Tail parts below each child with the skin's part templates ("ID_head", or its
// "ID_d_head" variant; the bodies take the body variants in turn).
class SnakeUser final : public Component {
public:
    std::string ID;
    float Size = 1;
    std::vector<Template> List_SnakeTemplate;
    VY_FIELDS(ID, Size, List_SnakeTemplate)

    std::vector<Template> bodyList;
    int nowUseIndex = 0;

    void OnStart() override;

private:
    const Template* FindPart(std::string_view part) const;
    void FillBody(SceneObject& body);
};

using Color32 = std::array<std::uint8_t, 4>;

// Shows its mesh renderer's mesh through a copy that carries colours of its own.
class VertexColorHandlerBase : public Component {
public:
    std::vector<Color32> colors, tempColors;
    std::shared_ptr<Mesh> coloredMesh, originalMesh;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    MeshRenderer* Filter() const { return Object().Get<MeshRenderer>(); }
    void PrepareMesh();
    void ApplyColors();
};

// Switches set in the scene: IsGetColor reads the shown colours into ColorData, IsSetColor shows ColorData.
class VertexColorHandler final : public VertexColorHandlerBase {
public:
    bool IsGetColor = false;
    bool IsSetColor = false;
    bool IsShowLog = false;
    VY_FIELDS(IsGetColor, IsSetColor, IsShowLog)

    std::vector<Color32> ColorData;

    const std::vector<Color32>& GetColorDatas() const { return ColorData; }
    // Reaches the mesh at the next IsSetColor. An index outside ColorData is ignored.
    void SetColorDatas(int index, const Color& color);

    void OnCreated() override;
    void OnFrame() override;

private:
    void ReadColors();
};

// Moves the main camera along its view so that what it sees at the focus distance keeps its size while the field of
// view changes.
class Iso2PerspCam final : public Component {
public:
    float focusDistance = 100;
    VY_FIELDS(focusDistance)

    Handle<Camera> cam;
    Handle<SceneObject> anchor, center, selfPoint;
    float chA = 0, chB = 0, chC = 0, chAngle = 0;
    float currentA = 0, currentB = 0, currentC = 0, currentAngle = 0, targetC = 0;
    bool isSetFinish = false;

    // The framing is taken again in the next frame.
    void ResetFocus() { isSetFinish = false; }

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    // Puts the anchor under the screen's corner and the centre under its middle, at this depth.
    void PlaceMarkers(float depth);
};

// Keeps its object at the same point of the screen, and scales it with the view.
class Iso2PerspObj final : public Component {
public:
    Handle<Camera> cam;
    float chDis = 0, currentDis = 0;
    Vec3 chScale{1}, chScreenPos{0}, boundCenter{0};
    std::vector<Handle<Renderer>> rndList;
    Handle<SceneObject> gj;

    void OnStart() override;
    void OnLateFrame() override;

private:
    float ScreenWidthInWorld() const;
};

// Records the lightmap index and placement of every active renderer on or below the root, in order.
class LightMapManager final : public Component {
public:
    Handle<SceneObject> templateRoot;
    VY_FIELDS(templateRoot)

    std::vector<int> lightmapIndexs;
    std::vector<Vec4> lightmapScaleOffsets;

    void OnStart() override;
};

// Switches set in the scene, each cleared once handled: give the renderer these lightmap values, read them back, or
// replace the scene's lightmaps by these textures.
class SetLightmapsManually final : public Component {
public:
    int m_lightmapIndex = 255;
    float m_lightmapTilingX = 1, m_lightmapTilingY = 1, m_lightmapOffsetX = 0, m_lightmapOffsetY = 0;
    bool m_getLightmapValues = false, m_setLightmapValues = false;
    std::vector<std::shared_ptr<Texture>> m_lightmapArray;
    bool m_setLightmapArray = false;
    VY_FIELDS(m_lightmapIndex, m_lightmapTilingX, m_lightmapTilingY, m_lightmapOffsetX, m_lightmapOffsetY,
              m_getLightmapValues, m_setLightmapValues, m_lightmapArray, m_setLightmapArray)

    void OnFrame() override;
};

// Takes the costly maps off the standard materials of the active renderers on or below its object.
class mobileMaterialConfig final : public Component {
public:
    std::vector<Handle<Renderer>> rndList;

    void OnStart() override;
};

// Moves the active meshes on or below its object that lie more than 30 units from the origin under another object.
class moveObjectTo final : public Component {
public:
    Handle<SceneObject> moveTo;
    VY_FIELDS(moveTo)

    void OnStart() override;
};

} // namespace Vyperon
