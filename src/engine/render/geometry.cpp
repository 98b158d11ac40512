/*
 * Turns a JSON description of a model into one triangle mesh, and joins meshes under placements.
 * BuildModel hands the JSON to BuildPart, which calls itself for groups, lets ShapeBuilder make
 * the triangles of a single shape, and places the copies with Geometry::Append. Vertices stay
 * unshared until Weld joins equal ones at the very end. Append and Merge use the same two helpers,
 * so mirrored placements, extra uv sets and bones are treated alike in both. Unknown shapes or
 * keys and too few points throw.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Vyperon {
namespace {

using Part = nlohmann::ordered_json;
using glm::vec2;
using glm::vec3;

constexpr int kMostDivisions = 256;
constexpr int kPaletteSize = 8;
// BuildPart refuses a key that isn't listed here, so a new key has to be added here as well as
// where it is read.
constexpr std::string_view kPartKeys[] = {"shape", "parts",   "position", "rotation",  "scale", "color",  "paint",
                                          "bands", "stripes", "gloss",    "glow",      "flat",  "mirror", "repeat",
                                          "sides", "rings",   "arc",      "thickness", "round", "points", "name"};

vec3 UnitOr(vec3 vector, vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255));
}

template <int N>
glm::vec<N, float> ReadVector(const Part& value) {
    glm::vec<N, float> result;
    for (int i = 0; i < N; ++i) {
        // A single number fills every component, so a scale of 2 means (2, 2, 2). A list that is
        // too short throws in at(); entries past N are ignored.
        result[i] = (value.is_number() ? value : value.at(i)).template get<float>();
    }
    return result;
}

template <int N>
std::vector<glm::vec<N, float>> ReadPoints(const Part& part, std::size_t least) {
    std::vector<glm::vec<N, float>> points;
    for (const Part& point : part.at("points")) {
        points.push_back(ReadVector<N>(point));
    }
    if (points.size() < least) {
        throw std::runtime_error(fmt::format("a part needs at least {} points", least));
    }
    return points;
}

int ReadDivisions(const Part& part, const char* key, int fallback) {
    return std::clamp(part.value(key, fallback), 1, kMostDivisions);
}

// A coat is a palette entry or a colour.
void ApplyCoat(Vertex& style, const Part& coat) {
    // A whole number picks a palette entry, clamped to 0 to 7, with white as the colour; anything
    // else is read as a colour and turns the palette off. Both branches set paint and colour, so
    // the coat applied last wins, as stripes do over bands.
    if (coat.is_number_integer()) {
        style.paint = static_cast<std::uint8_t>(std::clamp(coat.get<int>(), 0, kPaletteSize - 1));
        style.color = {255, 255, 255, 255};
        return;
    }
    style.paint = Vertex::kNoPaint;
    style.SetColor(JsonReader(coat).As<Color>());
}

struct Corner {
    vec3 position;
    vec3 normal;
    vec2 uv{0};
};
using Ring = std::vector<Corner>;

// Makes the loose triangles of one part, in the part's own space.
class ShapeBuilder {
public:
    ShapeBuilder(const Part& part, const Vertex& style)
        : part_(part), style_(style), sides_(std::max(3, ReadDivisions(part, "sides", 12))) {}

    Geometry Build(const std::string& shape) {
        if (shape == "sphere") {
            Sphere();
        } else if (shape == "cylinder") {
            // The doubled points make hard edges. Lathe finds no direction between the two, so the
            // first takes only the flat end's normal, (0, -1), and the second only the wall's, (1,
            // 0).
            Lathe({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}});
        } else if (shape == "cone") {
            Lathe({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
        } else if (shape == "torus") {
            Torus();
        } else if (shape == "box") {
            Box();
        } else if (shape == "lathe") {
            Lathe(ReadPoints<2>(part_, 2));
        } else if (shape == "tube") {
            Tube();
        } else if (shape == "extrude") {
            Extrude();
        } else if (shape == "quad") {
            Fan({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        } else if (shape == "disc") {
            Disc();
        } else {
            throw std::runtime_error(fmt::format("unknown shape \"{}\"", shape));
        }
        return std::move(geometry_);
    }

private:
    // The winding is taken from the normals, so no shape has to think about it.
    void Triangle(const Corner& a, Corner b, Corner c, Vertex style) {
        const vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Rings that shrink to a point or repeat a position give triangles without area. They are
        // dropped here, so the shapes need not avoid them.
        if (glm::dot(face, face) < 1e-14f) {
            return;
        }
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0) {
            std::swap(b, c);
        }
        for (const Corner& corner : {a, b, c}) {
            // Each corner becomes a vertex of its own, even where a point was used before; flat
            // shading relies on that.
            style.position = corner.position;
            style.normal = corner.normal;
            style.uv = corner.uv;
            geometry_.triangles.push_back(static_cast<std::uint32_t>(geometry_.vertices.size()));
            geometry_.vertices.push_back(style);
        }
    }

    // Stretches a skin over closed rings of equal size.
    void Skin(const std::vector<Ring>& rings) {
        const auto paintBy = [&](Vertex& style, const char* key, std::size_t index, std::size_t count) {
            if (const auto coats = part_.find(key); coats != part_.end() && !coats->empty()) {
                // Takes the coat at the middle of the step, which keeps the index below the number
                // of coats. With 2 coats over 8 steps, step 3 gives 7 * 2 / 16 = 0 and step 4
                // gives 9 * 2 / 16 = 1.
                ApplyCoat(style, coats->at((2 * index + 1) * coats->size() / (2 * count)));
            }
        };
        for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
            const Ring& lower = rings[row];
            const Ring& upper = rings[row + 1];
            for (std::size_t side = 0; side < lower.size(); ++side) {
                Vertex style = style_;
                paintBy(style, "bands", row, rings.size() - 1);
                paintBy(style, "stripes", side, lower.size());
                const std::size_t next = (side + 1) % lower.size();
                Triangle(lower[side], upper[side], upper[next], style);
                Triangle(lower[side], upper[next], lower[next], style);
            }
        }
    }

    vec2 Around(int side) const {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides_);
        return {std::sin(angle), std::cos(angle)};
    }

    // A ring around y. Both arguments are (radius, y).
    Ring Turn(vec2 point, vec2 normal) const {
        Ring ring;
        for (int side = 0; side < sides_; ++side) {
            const vec2 out = Around(side);
            ring.push_back(
                {{out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x}});
        }
        return ring;
    }

    // Turns a part of a circle around y; the angles are counted from the circle's lowest point.
    void TurnArc(float distance, float radius, float from, float to) {
        const int count = ReadDivisions(part_, "rings", 8);
        std::vector<Ring> rings;
        for (int row = 0; row <= count; ++row) {
            const float angle = std::lerp(from, to, static_cast<float>(row) / static_cast<float>(count));
            // An angle of 0 points down, a quarter turn points away from the axis and a half turn
            // points up.
            const vec2 normal(std::sin(angle), -std::cos(angle));
            rings.push_back(Turn(vec2(distance, 0) + normal * radius, normal));
        }
        Skin(rings);
    }

    void Sphere() {
        // Fractions of the way from the bottom pole to the top one, so (0, 0.5) gives the lower
        // half, left open.
        const vec2 arc = part_.contains("arc") ? ReadVector<2>(part_.at("arc")) : vec2(0, 1);
        TurnArc(0, 0.5f, arc.x * kPi, arc.y * kPi);
    }

    void Torus() { TurnArc(0.5f, part_.value("thickness", 0.25f) / 2, 0, 2 * kPi); }

    void Lathe(const std::vector<vec2>& profile) {
        const auto direction = [](vec2 from, vec2 to) { return UnitOr(vec3(to - from, 0), vec3(0)); };
        std::vector<Ring> rings;
        for (std::size_t i = 0; i < profile.size(); ++i) {
            const vec3 before = direction(profile[i == 0 ? 0 : i - 1], profile[i]);
            const vec3 after = direction(profile[i], profile[std::min(i + 1, profile.size() - 1)]);
            const vec3 along = UnitOr(before + after, {0, 1, 0});
            // Turns the direction a quarter to the right, so a profile listed from bottom to top
            // has its normals facing outwards.
            rings.push_back(Turn(profile[i], {along.y, -along.x}));
        }
        Skin(rings);
    }

    void Box() {
        const float radius = std::clamp(part_.value("round", 0.0f), 0.0f, 0.5f);
        // The box is a smaller core with a rounding of this radius about it: at round 0.5 the core
        // is a point and the shape a sphere.
        const float core = 0.5f - radius;
        const int steps = radius > 0 ? ReadDivisions(part_, "rings", 2) : 1;
        const auto quarter = [&](int step) { return kPi / 2 * static_cast<float>(step) / static_cast<float>(steps); };
        std::vector<Ring> rings;
        const auto addRing = [&](float pitch, float y, float spread) {
            Ring& ring = rings.emplace_back();
            for (int corner = 0; corner < 4; ++corner) {
                const vec3 centre(corner < 2 ? spread : -spread, y, corner % 3 == 0 ? spread : -spread);
                for (int step = 0; step <= steps; ++step) {
                    // Each corner sweeps a quarter turn and starts at the yaw where the one before
                    // it ended, so the flat faces lie between corners. With one step a ring has 8
                    // entries, two normals at each corner, which keeps a sharp box's edges hard.
                    const float yaw = quarter(corner * steps + step);
                    const vec3 normal(std::sin(yaw) * std::sin(pitch), -std::cos(pitch),
                                      std::cos(yaw) * std::sin(pitch));
                    ring.push_back({centre + normal * radius, normal});
                }
            }
        };
        // Rings without spread close the bottom here and the top at the end. A sharp box has 6
        // rings and so 5 bands, two of which have no area but still count when coats are spread.
        addRing(0, -core, 0);
        for (int step = 0; step <= steps; ++step) {
            addRing(quarter(step), -core, core);
        }
        for (int step = 0; step <= steps; ++step) {
            addRing(quarter(steps + step), core, core);
        }
        addRing(kPi, core, 0);
        Skin(rings);
    }

    void Tube() {
        const auto points = ReadPoints<4>(part_, 2);
        const int last = static_cast<int>(points.size()) - 1;
        const auto sample = [&](float fraction) {
            const float place = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(last);
            // Kept below the last point so that span + 1 exists; fraction 1 then gives t = 1 in
            // the last span.
            const int span = std::min(static_cast<int>(place), last - 1);
            const float t = place - static_cast<float>(span);
            const glm::vec4 b = points[span], c = points[span + 1];
            // A missing neighbour is extended in a straight line from the two nearest points, so
            // two points give a straight tube: b = 0 and c = 1 lead to a = -1 and d = 2.
            const glm::vec4 a = span > 0 ? points[span - 1] : 2.0f * b - c;
            const glm::vec4 d = span + 2 <= last ? points[span + 2] : 2.0f * c - b;
            // A Catmull-Rom curve, which passes through every point; the radius in w is smoothed
            // along with the position.
            return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
        };
        const int count = ReadDivisions(part_, "rings", last * 3);
        std::vector<Ring> rings;
        vec3 across(0);
        for (int row = 0; row <= count; ++row) {
            const float fraction = static_cast<float>(row) / static_cast<float>(count);
            const glm::vec4 centre = sample(fraction);
            const glm::vec4 slope = sample(fraction + 0.01f) - sample(fraction - 0.01f);
            const vec3 along = UnitOr(slope, {0, 1, 0});
            if (row == 0) {
                across = std::abs(along.x) < 0.9f ? vec3(1, 0, 0) : vec3(0, 0, 1);
            }
            // Carries the previous ring's direction on and removes its part along the tube.
            // Choosing afresh for each ring could twist the rings against each other.
            across = UnitOr(across - along * glm::dot(across, along), across);
            Ring& ring = rings.emplace_back();
            for (int side = 0; side < sides_; ++side) {
                const vec3 out = across * Around(side).x + glm::cross(along, across) * Around(side).y;
                // Where the tube widens, the normal leans back along it, by the ratio of the
                // change in radius to the distance covered.
                const vec3 normal = UnitOr(out * glm::length(vec3(slope)) - along * slope.w, out);
                // The curve can swing below zero between points whose radii are positive, hence
                // the lower bound.
                ring.push_back({vec3(centre) + out * std::max(centre.w, 0.0f), normal});
            }
        }
        Skin(rings);
    }

    // Twice the signed area of the triangle, positive when the points run counter-clockwise: (0,
    // 0), (1, 0), (0, 1) gives 1.
    static float Turning(vec2 a, vec2 b, vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    // Fills a counter-clockwise outline by cutting off one convex corner after another.
    void Cap(Ring outline) {
        // misses counts the corners passed over in a row. After a full round without a cut, as an
        // outline that crosses itself can cause, the loop ends and leaves the rest unfilled.
        for (std::size_t at = 0, misses = 0; outline.size() >= 3 && misses <= outline.size();) {
            const std::size_t count = outline.size();
            at %= count;
            const Corner &a = outline[(at + count - 1) % count], &b = outline[at], &c = outline[(at + 1) % count];
            // The corners a, b and c score 0 in one of the first two tests and so don't block
            // themselves, while a point on the line from c to a does block.
            const bool holdsAnother = std::ranges::any_of(outline, [&](const Corner& other) {
                return Turning(a.position, b.position, other.position) > 1e-7f &&
                       Turning(b.position, c.position, other.position) > 1e-7f &&
                       Turning(c.position, a.position, other.position) > -1e-7f;
            });
            if (Turning(a.position, b.position, c.position) < 0 || holdsAnother) {
                ++at;
                ++misses;
                continue;
            }
            Triangle(a, b, c, style_);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
    }

    void Extrude() {
        std::vector<vec2> outline = ReadPoints<2>(part_, 3);
        const std::size_t count = outline.size();
        float area = 0;
        for (std::size_t i = 0; i < count; ++i) {
            area += Turning({0, 0}, outline[i], outline[(i + 1) % count]);
        }
        // The edge normals and Cap need a counter-clockwise outline, so one with a negative sum is
        // turned round.
        if (area < 0) {
            std::ranges::reverse(outline);
        }
        const auto edgeNormal = [&](std::size_t i) {
            const vec2 edge = outline[(i + 1) % count] - outline[i];
            return UnitOr({edge.y, -edge.x, 0}, vec3(0));
        };
        const float bevel = part_.value("round", 0.0f);
        Ring back, rimBack, rimFront, front;
        for (std::size_t i = 0; i < count; ++i) {
            const vec3 before = edgeNormal((i + count - 1) % count), after = edgeNormal(i);
            const vec3 out = UnitOr(before + after, after);
            const vec3 point(outline[i], 0);
            const vec3 inset = point - out * bevel;
            back.push_back({inset - vec3(0, 0, 0.5f), {0, 0, -1}});
            front.push_back({inset + vec3(0, 0, 0.5f), {0, 0, 1}});
            // With a bevel the full outline spans only z = -0.15 to 0.15, and the sides slope from
            // there to the inset faces at -0.5 and 0.5.
            const vec3 depth(0, 0, bevel > 0 ? 0.15f : 0.5f);
            // A bevelled corner has one blended normal; a plain one is listed twice, once for each
            // edge, which keeps it hard. The extra sides have no width but still count for
            // stripes.
            for (const vec3& normal : bevel > 0 ? std::vector{out} : std::vector{before, after}) {
                rimBack.push_back({point - depth, normal});
                rimFront.push_back({point + depth, normal});
            }
        }
        Skin(bevel > 0 ? std::vector{back, rimBack, rimFront, front} : std::vector{rimBack, rimFront});
        Cap(back);
        Cap(front);
    }

    // A flat convex outline, given in x and z.
    void Fan(const std::vector<vec2>& outline) {
        const auto corner = [&](std::size_t i) {
            return Corner{{outline[i].x, 0, outline[i].y}, {0, 1, 0}, outline[i] + 0.5f};
        };
        for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
            Triangle(corner(0), corner(i), corner(i + 1), style_);
        }
    }

    void Disc() {
        std::vector<vec2> outline;
        for (int side = 0; side < sides_; ++side) {
            outline.push_back(Around(side) * 0.5f);
        }
        Fan(outline);
    }

    const Part& part_;
    Vertex style_;
    int sides_;
    Geometry geometry_;
};

Geometry BuildPart(const Part& part, Vertex style) {
    for (const auto& [key, value] : part.items()) {
        if (std::ranges::find(kPartKeys, key) == std::end(kPartKeys)) {
            throw std::runtime_error(fmt::format("unknown key \"{}\" in a part", key));
        }
    }
    if (part.contains("color")) {
        ApplyCoat(style, part.at("color"));
    }
    if (part.contains("paint")) {
        // With both keys given, a palette entry in paint would reset the colour to white; putting
        // the colour back lets it go with that entry.
        const auto color = style.color;
        ApplyCoat(style, part.at("paint"));
        if (part.contains("color")) {
            style.color = color;
        }
    }
    style.gloss = ToByte(part.value("gloss", style.gloss / 255.0f));
    style.glow = ToByte(part.value("glow", style.glow / 255.0f));

    Geometry shape;
    if (const std::string kind = part.value("shape", "group"); kind == "group") {
        for (const Part& child : part.at("parts")) {
            shape.Append(BuildPart(child, style), glm::mat4(1));
        }
    } else {
        shape = ShapeBuilder(part, style).Build(kind);
    }
    if (part.value("flat", false)) {
        shape.RecalculateNormals(); // no vertex is shared yet, so each takes its face's normal
    }

    const auto read = [&](const char* key, float fallback) { return ReadVector<3>(part.value(key, Part(fallback))); };
    const glm::mat4 placement = glm::translate(glm::mat4(1), read("position", 0)) *
                                glm::mat4_cast(Math::Euler(read("rotation", 0))) *
                                glm::scale(glm::mat4(1), read("scale", 1));
    Geometry result;
    const int copies = ReadDivisions(part, "repeat", 1);
    for (int copy = 0; copy < copies; ++copy) {
        const float yaw = 360 * static_cast<float>(copy) / static_cast<float>(copies);
        // The turn comes after the placement, so the copies stand around the parent's y axis. With
        // repeat 4 they are at yaw 0, 90, 180 and 270.
        const glm::mat4 turned = glm::mat4_cast(Math::Euler(0, yaw, 0)) * placement;
        result.Append(shape, turned);
        if (part.value("mirror", false)) {
            // Mirrors the placed copy across the parent's x = 0 plane; Append sees the negative
            // determinant and corrects the winding.
            result.Append(shape, glm::scale(glm::mat4(1), {-1, 1, 1}) * turned);
        }
    }
    return result;
}

// Shares equal vertices, which cuts the vertex work to about a sixth.
Geometry Weld(const Geometry& loose) {
    Geometry welded;
    std::unordered_map<std::string_view, std::uint32_t> known;
    for (const std::uint32_t index : loose.triangles) {
        const Vertex& vertex = loose.vertices[index];
        // Vertices are equal only if all their bytes are, so a different normal or colour keeps
        // two apart. The views point into loose.vertices, which must not change while the map is
        // used.
        const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof(Vertex));
        const auto [entry, isNew] = known.try_emplace(bytes, static_cast<std::uint32_t>(welded.vertices.size()));
        if (isNew) {
            welded.vertices.push_back(vertex);
        }
        welded.triangles.push_back(entry->second);
    }
    return welded;
}

} // namespace

void Vertex::SetColor(const Color& value) {
    color = {ToByte(value.r), ToByte(value.g), ToByte(value.b), ToByte(value.a)};
}

std::span<const std::uint32_t> Geometry::SubMeshTriangles(int subMesh) const {
    if (subMeshes.empty())
        return subMesh == 0 ? std::span(triangles) : std::span<const std::uint32_t>();
    if (subMesh < 0 || subMesh >= std::ssize(subMeshes))
        return {};
    const SubMesh& range = subMeshes[static_cast<std::size_t>(subMesh)];
    // The range is cut to what the triangles hold: first 24 and count 12 out of 30 indices gives
    // the last 6.
    const std::size_t first = std::min<std::size_t>(range.first, triangles.size());
    return std::span(triangles).subspan(first, std::min<std::size_t>(range.count, triangles.size() - first));
}

namespace {

// Copies the vertices and their side data, placed, and gives the index of the first.
std::uint32_t AppendVertices(Geometry& into, const Geometry& from, const glm::mat4& placement, bool& isMirrored) {
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    const glm::mat3 linear(placement);
    isMirrored = glm::determinant(linear) < 0;
    // Cofactors keep normals at right angles to the surface under uneven scale and need no
    // inverse, which a scale of 0 would not have. Scale (2, 1, 1) turns the normal (1, 1, 0)
    // towards (1, 2, 0). A mirror flips their sign, which the factor -1 below undoes.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    for (Vertex vertex : from.vertices) {
        vertex.position = placement * glm::vec4(vertex.position, 1);
        vertex.normal = UnitOr(cofactors * vertex.normal * (isMirrored ? -1.0f : 1.0f), vertex.normal);
        into.vertices.push_back(vertex);
    }
    // Keeps side data either empty or as long as the vertices: gaps before base are filled, and a
    // source of the wrong length is replaced by the fill value.
    const auto appendSide = [&](auto& target, const auto& source, auto fill) {
        if (target.empty() && source.empty())
            return;
        target.resize(base, fill);
        if (source.size() == from.vertices.size())
            target.insert(target.end(), source.begin(), source.end());
        target.resize(into.vertices.size(), fill);
    };
    appendSide(into.uv2, from.uv2, vec2(0));
    appendSide(into.uv3, from.uv3, vec2(0));
    // The added mesh's bones come after those already there: with 20 poses present, its bone 3
    // becomes 23.
    const auto firstBone = static_cast<std::uint16_t>(into.bindPoses.size());
    if (!from.bindPoses.empty() || !into.boneIndices.empty()) {
        into.boneIndices.resize(base, 0);
        for (std::size_t i = 0; i < from.vertices.size(); ++i)
            into.boneIndices.push_back(
                static_cast<std::uint16_t>(firstBone + (i < from.boneIndices.size() ? from.boneIndices[i] : 0)));
        // The vertices are stored already placed, so each pose first undoes the placement: (pose *
        // unplace) * (placement * v) is pose * v again.
        const glm::mat4 unplace = glm::inverse(placement);
        for (const glm::mat4& pose : from.bindPoses)
            into.bindPoses.push_back(pose * unplace);
    }
    return base;
}

void AppendTriangles(Geometry& into, std::span<const std::uint32_t> triangles, std::uint32_t base, bool isMirrored) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        into.triangles.push_back(base + triangles[i]);
        into.triangles.push_back(base + triangles[isMirrored ? i + 2 : i + 1]);
        into.triangles.push_back(base + triangles[isMirrored ? i + 1 : i + 2]);
    }
}

} // namespace

void Geometry::Append(const Geometry& other, const glm::mat4& placement) {
    bool isMirrored = false;
    const std::uint32_t base = AppendVertices(*this, other, placement, isMirrored);
    AppendTriangles(*this, other.triangles, base, isMirrored);
}

Geometry Merge(std::span<const GeometryPart> parts, bool oneSubMesh) {
    Geometry merged;
    for (const GeometryPart& part : parts) {
        if (!part.geometry)
            continue;
        bool isMirrored = false;
        const std::uint32_t base = AppendVertices(merged, *part.geometry, part.placement, isMirrored);
        const auto first = static_cast<std::uint32_t>(merged.triangles.size());
        for (int k = 0; k < part.geometry->SubMeshCount(); ++k)
            if (part.subMesh < 0 || part.subMesh == k)
                AppendTriangles(merged, part.geometry->SubMeshTriangles(k), base, isMirrored);
        // Each part with geometry gets a range, even an empty one, but a part without geometry
        // gets none, so ranges need not line up with the indices in parts.
        if (!oneSubMesh)
            merged.subMeshes.push_back({first, static_cast<std::uint32_t>(merged.triangles.size()) - first});
    }
    return merged;
}

void Geometry::RecalculateNormals() {
    for (Vertex& vertex : vertices) {
        vertex.normal = vec3(0);
    }
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vertex &a = vertices.at(triangles[i]), &b = vertices.at(triangles[i + 1]), &c = vertices.at(triangles[i + 2]);
        // Left unscaled: its length is twice the triangle's area, so larger triangles weigh more
        // in a shared vertex's normal.
        const vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
    }
    for (Vertex& vertex : vertices) {
        vertex.normal = UnitOr(vertex.normal, {0, 1, 0});
    }
}

Geometry BuildModel(const nlohmann::ordered_json& model) {
    // Welding comes last because flat parts need unshared vertices while their normals are made.
    return Weld(BuildPart(model, Vertex{}));
}

} // namespace Vyperon
