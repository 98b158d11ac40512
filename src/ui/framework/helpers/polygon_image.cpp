/*
 * Draws a polygon as a fan of triangles around the widget's origin and tests hits against the same
 * triangles. Both take their points from Corner, so the picture and its hit area change together.
 * PolygonImageUser replaces the weights at once or moves them by tweens, and calls Refresh after a
 * change so that the mesh follows.
 */
#include "ui/framework/helpers/polygon_image.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace Vyperon {

namespace {

constexpr int kMinEdges = 3;
constexpr int kMaxTweenedEdges = 7;

// The triangle of the origin and two corners. One without area holds no point.
bool Holds(Vec2 a, Vec2 b, Vec2 point) {
    constexpr float kRounding = 1e-5f;
    const auto cross = [](Vec2 left, Vec2 right) { return left.x * right.y - left.y * right.x; };
    const float area = cross(a, b);
    // The limit grows with both lengths, so it judges the angle between the corners and not their
    // size. A corner at the origin ends here too, before the division.
    if (std::abs(area) <= kRounding * glm::length(a) * glm::length(b))
        return false;
    // These solve point = u * a + v * b. For a = (2, 0), b = (0, 2) and the point (0.5, 1), area
    // is 4, u is 0.25 and v is 0.5, so the point is inside.
    const float u = cross(point, b) / area, v = cross(a, point) / area;
    return u >= -kRounding && v >= -kRounding && u + v <= 1 + kRounding;
}

} // namespace

void PolygonImage::SetTexture(std::string texture) {
    // The parameter is copied into the field, not moved, because it is still compared with the old
    // value.
    if (std::exchange(m_Texture, texture) != texture)
        Refresh();
}

Vec2 PolygonImage::Corner(int index) {
    const int count = edgeWeights.EdgeCount();
    // The index may equal count, since the last triangle asks for Corner(i + 1): the angle then
    // comes full circle and the weight wraps to the first. The count must not be zero.
    const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count) + kPi / 2;
    const Vec2 size = Size();
    return Vec2(std::cos(angle), std::sin(angle)) * (std::min(size.x, size.y) / 2 * edgeWeights.Weights[index % count]);
}

std::vector<MeshGraphic::Vertex> PolygonImage::FillMesh() {
    if (edgeWeights.EdgeCount() < kMinEdges)
        return MeshGraphic::FillMesh();
    std::vector<Vertex> vertices;
    for (int i = 0; i < edgeWeights.EdgeCount(); ++i)
        vertices.insert(vertices.end(),
                        {{{0, 0}, Tint, {0, 0}}, {Corner(i + 1), Tint, {0, 1}}, {Corner(i), Tint, {1, 0}}});
    return vertices;
}

bool PolygonImage::Contains(Vec2 localPoint) {
    for (int i = 0; IsHitTarget && i < edgeWeights.EdgeCount(); ++i)
        if (Holds(Corner(i), Corner(i + 1), localPoint))
            return true;
    return false;
}

int PolygonImageUser::EdgeCount() const {
    return Polygon() ? Polygon()->edgeWeights.EdgeCount() : 0;
}

bool PolygonImageUser::Check() const {
    if (!Polygon())
        Log::Warning("請掛上 PolygonImage 元件");
    return Polygon();
}

void PolygonImageUser::Refresh() const {
    if (Check())
        Polygon()->Refresh();
}

void PolygonImageUser::SetWeights(std::vector<float> weights) {
    if (!Check())
        return;
    Polygon()->edgeWeights.Weights = std::move(weights);
    Refresh();
}

void PolygonImageUser::TweenWeights(const std::vector<float>& goals, bool isReset) {
    if (!Check() || EdgeCount() < kMinEdges)
        return;
    const std::size_t count = std::min(EdgeCount(), kMaxTweenedEdges);
    // Nine edges need seven goals, and the last two corners keep their weights. Too short a list
    // is refused before a weight changes.
    if (goals.size() < count)
        return Log::Warning("{} was given {} weights for {} edges", Object().Name(), goals.size(), count);

    PolygonImage* polygon = Polygon();
    // The list may be replaced by a shorter one while the tweens run.
    std::vector<float>& weights = polygon->edgeWeights.Weights;
    for (std::size_t i = 0; i < count; ++i) {
        if (isReset)
            weights[i] = MyData.StartHeight;
        const auto get = [&weights, i] { return i < weights.size() ? weights[i] : 0; };
        const auto set = [&weights, i, polygon](float weight) {
            if (i < weights.size())
                weights[i] = weight;
            polygon->Refresh();
        };
        Tweens::To(polygon, get, set, goals[i], MyData.ShowTime);
    }
}

} // namespace Vyperon
