/*
 * Stores a travelled path as points joined by edges and turns distances along it into positions.
 * Both lists grow at the back, so lookups count from the back while trimming cuts the front. Edge
 * i joins vertices i + 1 and i, so the two lists must change together.
 */
#include "bots/world/graph.h"

#include <algorithm>

namespace Vyperon::Bots {

void Graph::Add(const Vector3& vertex) {
    if (!vertices.empty())
        edges.emplace_back(vertex, vertices.back());
    vertices.push_back(vertex);
}

void Graph::Clear() {
    vertices.clear();
    edges.clear();
}

void Graph::RemoveLastVertices(int lastIndex) {
    // Cutting equally from both lists also drops the edge leading to the last removed vertex. A
    // negative index removes nothing.
    const auto dropOldest = [&](auto& list) {
        list.erase(list.begin(), list.begin() + std::clamp<std::ptrdiff_t>(lastIndex + 1L, 0, std::ssize(list)));
    };
    dropOldest(vertices);
    dropOldest(edges);
}

// An index beyond the list wraps to one that `at` refuses.
const Vector3& Graph::GetVertex(std::size_t index) const {
    return vertices.at(vertices.size() - 1 - index);
}

const Edge& Graph::GetEdge(std::size_t index) const {
    return edges.at(edges.size() - 1 - index);
}

std::optional<Edge> Graph::TryGetEdge(std::size_t index) const {
    return index < edges.size() ? std::optional(GetEdge(index)) : std::nullopt;
}

Vector3 Graph::GetPointInGraph(float distance) const {
    if (const auto point = TryGetPointInGraph(distance))
        return *point;
    throw std::out_of_range("the path is not that long");
}

std::optional<Vector3> Graph::TryGetPointInGraph(float distance) const {
    // With edges of 3 and 4, newest first, distance 5 leaves 2 for the second edge and gives its
    // middle.
    for (auto edge = edges.rbegin(); edge != edges.rend(); distance -= (edge++)->length)
        if (distance <= edge->length)
            return edge->length > 0 ? edge->from + edge->vector * (distance / edge->length) : edge->from;
    return std::nullopt;
}

std::vector<Vector3> Graph::GetPoints(float interval, int count, float offset) const {
    if (vertices.empty())
        throw std::logic_error("No any edge or vertex in graph.");
    std::vector<Vector3> points(std::max(count, 0), vertices.front());
    if (edges.empty())
        return points;

    auto edge = edges.rbegin();
    // The path length up to the far end of the current edge. The walk never turns back, so the
    // interval must not be negative.
    float reach = edge->length;
    for (int i = 0; i < count; ++i) {
        const float distance = static_cast<float>(i) * interval + offset;
        while (reach < distance && edge + 1 != edges.rend())
            reach += (++edge)->length;
        const bool isWithinEdge = reach > distance && edge->length > 0;
        points[i] = isWithinEdge ? edge->to - edge->vector * ((reach - distance) / edge->length) : edge->to;
    }
    return points;
}

} // namespace Vyperon::Bots
