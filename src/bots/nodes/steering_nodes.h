// Leaves that build a heading on the blackboard, and the one that sends it. Headings are signed degrees from +x
// toward +z.
#pragma once

#include "bots/nodes/leaf_node.h"

namespace Vyperon::Bots {

// The steering vector that these nodes share.
inline constexpr const char* kInputDirect = "InputDirect";

float VectorToDegree(const Vector3& vector);

// Pulls toward where the target will be. It always fails, so that a Selector goes on.
struct ApproachNode final : LeafNode<ApproachNode> {
    BlackboardName Name;
    float PredictTime = 1.5f, Tolerance = 0.01f;
    VY_FIELDS(Name, PredictTime, Tolerance)
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.PredictTime); }
    EBehaviourResult Run(IAIBot* arg, float) override;
};

// Pushes away from every obstacle of a list, most from those ahead.
struct AvoidNode final : LeafNode<AvoidNode> {
    BlackboardName Name = kDefaultObstacleList;
    float distance = 0;
    VY_FIELDS(Name, distance)
    static void Stored(auto& node, auto& stream) { stream(node.distance); }
    EBehaviourResult Run(IAIBot* arg, float) override;

    // 1 when heading straight at the obstacle, 0 when heading straight away.
    static float CalculateAngleWeight(const Vector3& direct, const Vector3& avoid);
};

// Replaces the heading by one near the current course. A bot that stands still fails.
struct HangAroundNode final : LeafNode<HangAroundNode> {
    EBehaviourResult Run(IAIBot* arg, float) override;
};

// Sends the heading when it has moved into another sector, and clears it. Always running.
class InputAngleNode final : public LeafNode<InputAngleNode> {
public:
    EBehaviourResult Run(IAIBot* arg, float) override;
    static int GetAnglePoint(float angle);

private:
    std::optional<int> _lastAnglePoint;
};

// Succeeds when the head is about to leave the boundary.
struct DetectBoundaryNode final : LeafNode<DetectBoundaryNode> {
    float PredictTime = 0, Tolerance = 0;
    VY_FIELDS(PredictTime, Tolerance)
    static void Stored(auto& node, auto& stream) { stream(node.PredictTime, node.Tolerance); }
    EBehaviourResult Run(IAIBot* arg, float) override;
};

// Brains may hold it with its settings, but it never detects anything.
struct DetectRayNode final : LeafNode<DetectRayNode> {
    float predictTime = 1.5f, maxLength = 3;
    static void Stored(auto& node, auto& stream) { stream(node.predictTime, node.maxLength); }
    EBehaviourResult Run(IAIBot*, float) override { return EBehaviourResult::Failure; }
};

// For trees built in code; it does not steer.
struct AvoidBoundary final : LeafNode<AvoidBoundary> {
    EBehaviourResult Run(IAIBot*, float) override { return EBehaviourResult::Success; }
};

} // namespace Vyperon::Bots
