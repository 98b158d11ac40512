// The path that a snake's head has travelled. Indexes and distances count back from its newest point.
#pragma once

#include "bots/world/sim_object.h"

namespace Vyperon::Bots {

// Runs from a vertex back to the one before it.
struct Edge {
    Edge() = default;
    Edge(const Vector3& from, const Vector3& to) : from(from), to(to), vector(to - from), length(vector.magnitude()) {}

    Vector3 from, to, vector;
    float length = 0;
};

// Asking for what is not there throws std::logic_error; the Try forms give nothing instead.
class Graph {
public:
    void Add(const Vector3& vertex);
    void Clear();
    // Removes the `lastIndex` + 1 oldest vertices, or as many as there are.
    void RemoveLastVertices(int lastIndex);

    const Vector3& GetVertex(std::size_t index) const;
    const Edge& GetEdge(std::size_t index) const;
    std::optional<Edge> TryGetEdge(std::size_t index) const;
    Vector3 GetPointInGraph(float distance) const;
    std::optional<Vector3> TryGetPointInGraph(float distance) const;
    // The points at offset, offset + interval, ...; those beyond the path's end lie on its oldest vertex.
    std::vector<Vector3> GetPoints(float interval, int count, float offset) const;

private:
    // Oldest first.
    std::vector<Vector3> vertices;
    std::vector<Edge> edges;
};

} // namespace Vyperon::Bots
