/*
 * Turns meshes, lines and text into entries of a draw list. Enabling a renderer enters it in the
 * current picture and disabling takes it out; in between, the picture calls Draw with a list whose
 * view is already filled in. Each Draw leaves early when it has nothing to show and adds a mesh
 * only if its bounds touch the frustum. Lines rebuild their mesh at each draw, text its texture
 * only when the string changes.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Vyperon {

// The weak reference remembers the last copy without keeping it alive. While that copy is still
// the material, further calls return it; after another material is assigned, the next call clones
// that one.
Material& Renderer::OwnMaterial() {
    if (!material)
        throw std::logic_error("the renderer has no material");
    if (material != ownMaterial_.lock())
        ownMaterial_ = material = material->Clone();
    return *material;
}

void Renderer::OnEnabled() {
    Picture::Current().Add(*this);
}

void Renderer::OnDisabled() {
    Picture::Current().Remove(*this);
}

// The largest axis scale keeps the whole mesh inside the sphere: a scale of (1, -3, 2) triples the
// radius. The mesh must not be null.
std::pair<Vec3, float> MeshRenderer::WorldBounds() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {Object().TransformPoint(mesh->BoundsCentre()),
            mesh->BoundsRadius() * std::max({scale.x, scale.y, scale.z})};
}

bool MeshRenderer::IsOnScreen() const {
    if (!mesh || !IsActiveAndEnabled())
        return false;
    const auto [centre, radius] = WorldBounds();
    for (const Camera* camera : Picture::Current().cameras)
        if (camera->SeesLayer(Object().Layer()) && camera->Sees(centre, radius))
            return true;
    return false;
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh || !material)
        return;
    if (const auto [centre, radius] = WorldBounds(); radius <= 0 || !list.frustum.Touches(centre, radius))
        return;
    Mat4 placement = Object().WorldMatrix();
    // Column 3 holds the position, so rotation and scale are not smoothed.
    if (interpolate)
        placement[3] = Vec4(smoother_.Shown(placement[3]), 1);
    list.Add(*mesh, *material, placement, tint);
}

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2 || !material)
        return;
    const std::size_t last = points.size() - 1;
    const auto pointAt = [&](std::size_t i) { return worldSpace ? points[i] : Object().TransformPoint(points[i]); };

    Geometry band;
    band.vertices.reserve(2 * points.size() + 2 * capVertices + 6);
    Vertex vertex;
    const auto add = [&](const Vec3& position, float across) {
        vertex.position = position;
        vertex.uv.y = across;
        band.vertices.push_back(vertex);
        return static_cast<std::uint32_t>(band.vertices.size() - 1);
    };
    Vec3 along = kForward;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 point = pointAt(i);
        // The direction runs from the point before to the point after; where these nearly
        // coincide, the last direction stays.
        if (const Vec3 span = pointAt(std::min(i + 1, last)) - pointAt(i > 0 ? i - 1 : 0); glm::length(span) > 1e-3f)
            along = glm::normalize(span);
        const float halfWidth = Math::Lerp(startWidth, endWidth, share) / 2;
        const Vec3 side = Math::Normalized(glm::cross(flat ? kUp : list.eye - point, along)) * halfWidth;
        Color color = Math::Lerp(startColor, endColor, share);
        color.a *= alpha.keys.empty() ? 1 : alpha.Evaluate(share);
        vertex.SetColor(color);
        vertex.uv.x = share;

        // The right vertex must be added straight after the left one, since the triangles reach it
        // as left + 1.
        const std::uint32_t left = add(point - side, 0);
        add(point + side, 1);
        if (i > 0)
            band.triangles.insert(band.triangles.end(), {previous, left, left + 1, previous, left + 1, previous + 1});
        previous = left;

        // A cap is a fan around the end point, from one edge over the outward side to the other.
        // With capVertices 1 the rim lies at 90 and 180 degrees, which gives two triangles. The
        // edge vertex is added just before the loop because the first triangle uses rim - 1.
        if (capVertices > 0 && (i == 0 || i == last)) {
            const Vec3 outward = along * (i == 0 ? -halfWidth : halfWidth);
            const std::uint32_t centre = add(point, 0.5f);
            add(point + side, 0);
            for (int k = 1; k <= capVertices + 1; ++k) {
                const float angle = kPi * static_cast<float>(k) / static_cast<float>(capVertices + 1);
                const std::uint32_t rim = add(point + side * std::cos(angle) + outward * std::sin(angle), 0);
                band.triangles.insert(band.triangles.end(), {centre, rim - 1, rim});
            }
        }
    }
    band_.SetGeometry(std::move(band));
    if (list.frustum.Touches(band_.BoundsCentre(), band_.BoundsRadius()))
        list.Add(band_, *material, Mat4(1));
}

void TextRenderer::OnCreated() {
    if (!material)
        material = std::make_shared<Material>(Shader::Get("Unlit"));
}

void TextRenderer::Draw(DrawList& list) {
    const Vec3 size = Object().WorldScale() * lineHeight;
    // The texture's width may not be known yet, so the radius allows one line height per byte of
    // text: 4 bytes at a height of 0.5 give 2.
    if (text.empty() || !list.frustum.Touches(Object().Position(), size.x * static_cast<float>(text.size())))
        return;
    // The letters are drawn white and tinted by the colour below, so a new colour needs no new
    // texture.
    if (text != drawnText_) {
        const std::shared_ptr<Texture> texture = Texture::FromText(text, kWhite, outline);
        aspect_ = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
        OwnMaterial().SetTexture("_MainTex", texture);
        drawnText_ = text;
    }
    Mat4 placement = faceCamera ? glm::mat3(list.right, list.up, list.forward) : glm::mat3_cast(Object().Rotation());
    placement[3] = Vec4(Object().Position(), 1);
    list.Add(*Mesh::Get("Quad"), *material, glm::scale(placement, size * Vec3(aspect_, 1, 1)), color);
}

} // namespace Vyperon
