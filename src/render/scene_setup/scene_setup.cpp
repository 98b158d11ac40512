/*
 * Much of the work happens once, in OnStart, where ActiveOnOrBelow gathers enabled renderers to be
 * recorded, relieved of textures or moved to another parent. The camera and object framing each
 * take a reference measurement first, then compare the current view with it in OnLateFrame and
 * correct position or scale. Vertex colours travel from ColorData through colors into a copied
 * mesh. The public switches are one-shot requests that OnFrame clears as it handles them.
 */
#include "render/scene_setup/scene_setup.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Vyperon {

namespace {

constexpr float kFarFromOrigin = 30;
constexpr float kScreenWidthDepth = 5;
const std::array<const char*, 5> kCostlyMaps{"_MetallicGlossMap", "_DetailAlbedoMap", "_DetailNormalMap",
                                             "_ParallaxMap", "_SpecGlossMap"};

void ReplaceChildrenWith(SceneObject& part, const Template& source) {
    for (SceneObject* child : part.Children())
        child->Destroy();
    SceneObject& copy = Instantiate(source, &part);
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(Quat());
    copy.SetLocalScale(Vec3(1));
}

// A mesh's bounds centre is in the mesh's own space and has to be carried into world space; a
// renderer without a mesh gives its object's position.
Vec3 BoundsCentre(const Renderer& renderer) {
    if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer); meshRenderer && meshRenderer->mesh)
        return renderer.Object().TransformPoint(meshRenderer->mesh->BoundsCentre());
    return renderer.Object().Position();
}

// Returns a separate list in the order of GetAllInChildren, so callers may reparent objects while
// they walk it.
template <class T>
std::vector<T*> ActiveOnOrBelow(const SceneObject& object) {
    std::vector<T*> found;
    for (T* component : object.GetAllInChildren<T>())
        if (component->IsEnabled())
            found.push_back(component);
    return found;
}

} // namespace

void SnakeUser::OnStart() {
    const std::vector<SceneObject*> snakes = Object().Children();
    for (SceneObject* snake : snakes)
        snake->SetLocalScale(Vec3(Size));
    for (SceneObject* snake : snakes) {
        for (SceneObject* part : snake->Children()) {
            const std::string& name = part->Name();
            if (name == "Body") {
                FillBody(*part);
            } else if (name == "Head" || name == "Neck" || name == "Tail") {
                // Part objects are capitalised and templates are not: with ID "7", the part Head
                // looks for "7_d_head" or "7_head".
                std::string suffix = name;
                suffix[0] = static_cast<char>(std::tolower(suffix[0]));
                if (const Template* source = FindPart(suffix))
                    ReplaceChildrenWith(*part, *source);
                else
                    Log::Debug("SnakeUser: no {} part for {}", suffix, ID);
            }
        }
        // The next snake begins with the first body again, because FillBody carries both values
        // from one Body part to the next.
        bodyList.clear();
        nowUseIndex = 0;
    }
}

const Template* SnakeUser::FindPart(std::string_view part) const {
    const std::string variant = ID + "_d_" + std::string(part), plain = ID + "_" + std::string(part);
    const auto found = std::ranges::find_if(
        List_SnakeTemplate, [&](const Template& source) { return source.Name() == variant || source.Name() == plain; });
    return found == List_SnakeTemplate.end() ? nullptr : &*found;
}

// Each call appends the skin's bodies again before it uses nowUseIndex, so the list stays ahead of
// the index and the bodies repeat. With three bodies left per call, the fourth Body part finds
// twelve entries and takes index 3, which is the first body again.
void SnakeUser::FillBody(SceneObject& body) {
    static constexpr std::array<std::string_view, 3> kBodies{"_body", "_body_1", "_body_2"};
    const auto isBody = [&](const Template& source) {
        return std::ranges::any_of(kBodies, [&](std::string_view body) {
            return source.Name() == ID + "_d" + std::string(body) || source.Name() == ID + std::string(body);
        });
    };
    std::ranges::copy_if(List_SnakeTemplate, std::back_inserter(bodyList), isBody);
    // A "_d_" variant takes the place of its plain one.
    for (std::string_view body : kBodies) {
        const std::string variant = ID + "_d" + std::string(body), plain = ID + std::string(body);
        if (std::ranges::none_of(bodyList, [&](const Template& source) { return source.Name() == variant; }))
            continue;
        // Each call removes the plain copy it has just appended, so the entries of earlier calls
        // keep their places.
        if (const auto found = std::ranges::find(bodyList, plain, &Template::Name); found != bodyList.end())
            bodyList.erase(found);
        else
            Log::Debug("SnakeUser: no {} to replace", plain);
    }
    if (nowUseIndex >= 0 && nowUseIndex < std::ssize(bodyList))
        ReplaceChildrenWith(body, bodyList[nowUseIndex]);
    else
        Log::Debug("SnakeUser: no body part for {}", ID);
    ++nowUseIndex;
}

void VertexColorHandlerBase::OnEnabled() {
    MeshRenderer* filter = Filter();
    if (!filter)
        return;
    if (!originalMesh)
        originalMesh = filter->mesh;
    if (coloredMesh)
        filter->mesh = coloredMesh;
}

void VertexColorHandlerBase::OnDisabled() {
    if (MeshRenderer* filter = Filter())
        filter->mesh = originalMesh;
}

void VertexColorHandlerBase::PrepareMesh() {
    MeshRenderer* filter = Filter();
    if (filter && !filter->mesh)
        filter->mesh = originalMesh;
}

// Changes a copy of the geometry and hands it back whole. The shorter list sets the limit: with 4
// vertices and 3 colours, the last vertex keeps the colour it had.
void VertexColorHandlerBase::ApplyColors() {
    if (!coloredMesh)
        return;
    Geometry geometry = coloredMesh->GetGeometry();
    for (std::size_t i = 0; i < geometry.vertices.size() && i < colors.size(); ++i)
        geometry.vertices[i].color = colors[i];
    coloredMesh->SetGeometry(std::move(geometry));
    tempColors = colors;
    if (MeshRenderer* filter = Filter())
        filter->mesh = coloredMesh;
}

void VertexColorHandler::SetColorDatas(int index, const Color& color) {
    if (IsShowLog)
        Log::Info("設置顏色{}", index);
    if (index < 0 || index >= std::ssize(ColorData))
        return;
    // Clamping first keeps the result within a byte: 0.5 becomes 127.5 and rounds to 128, and 1.2
    // becomes 255.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(Math::Clamp01(value) * 255)); };
    ColorData[index] = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void VertexColorHandler::OnCreated() {
    PrepareMesh();
    ApplyColors();
    ReadColors();
}

void VertexColorHandler::OnFrame() {
    // Reading comes before showing, so with both switches on ColorData is refilled from the mesh
    // and edits made to it are lost.
    if (IsGetColor)
        ReadColors();
    if (!IsSetColor)
        return;
    // Cleared before the mesh is checked, so a request made without a mesh is dropped, not
    // retried.
    IsSetColor = false;
    if (ColorData.empty())
        ReadColors();
    if (IsShowLog)
        Log::Info("設定模型的頂點顏色");
    MeshRenderer* filter = Filter();
    if (!filter || !filter->mesh)
        return;
    originalMesh = filter->mesh;
    coloredMesh = std::make_shared<Mesh>(originalMesh->GetGeometry());
    colors = ColorData;
    ApplyColors();
    PrepareMesh();
}

void VertexColorHandler::ReadColors() {
    IsGetColor = false;
    // The coloured copy is preferred, so its colours are read even while the original mesh is on
    // the renderer.
    const std::shared_ptr<Mesh> shown = coloredMesh ? coloredMesh : (Filter() ? Filter()->mesh : nullptr);
    ColorData.clear();
    if (!shown)
        return;
    for (const Vertex& vertex : shown->GetGeometry().vertices)
        ColorData.push_back(vertex.color);
}

void Iso2PerspCam::OnCreated() {
    cam = Camera::Main();
    anchor = &SceneObject::Create("anchor");
    center = &SceneObject::Create("center");
    isSetFinish = false;
}

void Iso2PerspCam::OnDestroyed() {
    for (Handle<SceneObject>* marker : {&anchor, &center})
        if (*marker)
            (*marker)->Destroy();
}

void Iso2PerspCam::PlaceMarkers(float depth) {
    const Vec2 size = cam->pixelSize;
    anchor->SetPosition(cam->ScreenToWorld({size.x, size.y, depth}));
    center->SetPosition(cam->ScreenToWorld({std::floor(size.x / 2), std::floor(size.y / 2), depth}));
}

// Takes the reference once, until ResetFocus asks for it again: chB is half the screen's diagonal
// at the focus distance, chC the distance to its middle, and chAngle the angle that chB spans from
// the camera.
void Iso2PerspCam::OnFrame() {
    if (isSetFinish || !cam)
        return;
    isSetFinish = true;
    PlaceMarkers(focusDistance);
    chB = glm::distance(anchor->Position(), center->Position());
    chC = glm::distance(cam->Object().Position(), center->Position());
    chAngle = glm::degrees(std::atan(chB / chC));
    targetC = currentC = chC;
}

// Finds the distance at which the current angle spans chB again. If chB is 100 and the angle
// narrows from 45 to 30 degrees, targetC is 100 / tan(30), rounded to 173, and a camera 100 away
// backs off by 73. The next frame measures at 173 and moves no further.
void Iso2PerspCam::OnLateFrame() {
    if (!isSetFinish || !cam)
        return;
    PlaceMarkers(targetC);
    currentB = glm::distance(anchor->Position(), center->Position());
    currentC = glm::distance(cam->Object().Position(), center->Position());
    currentAngle = glm::degrees(std::atan(currentB / currentC));
    targetC = std::round(chB / std::tan(glm::radians(currentAngle)));
    SceneObject& eye = cam->Object();
    eye.SetPosition(eye.Position() - eye.Forward() * (targetC - currentC));
}

float Iso2PerspObj::ScreenWidthInWorld() const {
    return glm::distance(cam->ScreenToWorld({0, 0, kScreenWidthDepth}),
                         cam->ScreenToWorld({cam->pixelSize.x, 0, kScreenWidthDepth}));
}

void Iso2PerspObj::OnStart() {
    rndList.clear();
    boundCenter = Vec3(0);
    for (Renderer* renderer : ActiveOnOrBelow<Renderer>(Object())) {
        rndList.emplace_back(renderer);
        boundCenter += BoundsCentre(*renderer);
    }
    // Without a renderer the object's own position stands for the centre.
    boundCenter = rndList.empty() ? Object().Position() : boundCenter / static_cast<float>(rndList.size());
    Log::Info("Iso2PerspObj {}: centre {}, {}, {}", Object().Name(), boundCenter.x, boundCenter.y, boundCenter.z);
    // The pivot is placed at the centre before the object becomes its child, so that later scaling
    // works about the visible middle and not the object's origin.
    SceneObject& pivot = SceneObject::Create(Object().Name() + " pivot");
    pivot.SetLocalScale(Object().LocalScale());
    pivot.SetPosition(boundCenter);
    Object().SetParent(&pivot);
    gj = &pivot;
    chScale = pivot.LocalScale();
    cam = Camera::Main();
    if (!cam)
        return;
    chDis = ScreenWidthInWorld();
    // The third component carries the depth, which ScreenToWorld needs to turn the point back into
    // a world position.
    chScreenPos = cam->WorldToScreen(pivot.Position());
}

void Iso2PerspObj::OnLateFrame() {
    // chDis stays 0 if there was no camera at the start, and the scale below divides by it. A
    // width of 10 then and 5 now halves chScale.
    if (!cam || !gj || chDis <= 0)
        return;
    currentDis = ScreenWidthInWorld();
    gj->SetLocalScale(chScale * (currentDis / chDis));
    gj->SetLocalPosition(cam->ScreenToWorld(chScreenPos));
}

void LightMapManager::OnStart() {
    lightmapIndexs.clear();
    lightmapScaleOffsets.clear();
    if (!templateRoot)
        return;
    // Both lists grow together, so the same index in each belongs to the same renderer.
    for (const Renderer* renderer : ActiveOnOrBelow<Renderer>(*templateRoot)) {
        lightmapIndexs.push_back(renderer->lightmapIndex);
        lightmapScaleOffsets.push_back(renderer->lightmapScaleOffset);
    }
}

void SetLightmapsManually::OnFrame() {
    Renderer* renderer = Object().Get<Renderer>();
    // Writing comes before reading, so with both switches on the fields get back the values just
    // written. A switch is cleared even when there is no renderer.
    if (m_setLightmapValues) {
        m_setLightmapValues = false;
        if (renderer) {
            renderer->lightmapIndex = m_lightmapIndex;
            renderer->lightmapScaleOffset = {m_lightmapTilingX, m_lightmapTilingY, m_lightmapOffsetX,
                                             m_lightmapOffsetY};
        }
    }
    if (m_getLightmapValues) {
        m_getLightmapValues = false;
        if (renderer) {
            m_lightmapIndex = renderer->lightmapIndex;
            const Vec4& placement = renderer->lightmapScaleOffset;
            m_lightmapTilingX = placement.x, m_lightmapTilingY = placement.y;
            m_lightmapOffsetX = placement.z, m_lightmapOffsetY = placement.w;
        }
    }
    if (m_setLightmapArray) {
        m_setLightmapArray = false;
        // An empty list leaves the scene's lightmaps as they are instead of removing them.
        if (!m_lightmapArray.empty()) {
            std::vector<LightmapData>& lightmaps = SceneLightmaps::Current();
            lightmaps.clear();
            for (const std::shared_ptr<Texture>& texture : m_lightmapArray)
                lightmaps.push_back({.lightmapColor = texture});
        }
    }
}

void mobileMaterialConfig::OnStart() {
    rndList.clear();
    for (Renderer* renderer : ActiveOnOrBelow<Renderer>(Object())) {
        rndList.emplace_back(renderer);
        // Tested before OwnMaterial is called, so renderers with other shaders keep the material
        // they have, though they still stand in rndList.
        if (!renderer->material || renderer->material->GetShader().name != "Standard")
            continue;
        Material& own = renderer->OwnMaterial();
        for (const char* map : kCostlyMaps)
            own.SetTexture(map, nullptr);
    }
}

void moveObjectTo::OnStart() {
    if (!moveTo)
        return;
    // The distance is measured in world space and must exceed the limit: a mesh at (20, 0, 25) is
    // about 32 away and moves, one at (20, 0, 20) is about 28.3 away and stays.
    for (MeshRenderer* filter : ActiveOnOrBelow<MeshRenderer>(Object()))
        if (glm::length(filter->Object().Position()) > kFarFromOrigin)
            filter->Object().SetParent(moveTo.Get(), Keep::WorldPlacement);
}

} // namespace Vyperon
