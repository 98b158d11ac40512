// The body model of one snake: a head that moves in the ground plane, the trail it leaves, and body points spaced
// along that trail. It holds no scene objects and is advanced by explicit calls.
#pragma once

#include "engine/math/math.h"

#include <span>
#include <string>
#include <vector>

namespace Vyperon {

struct PathNode {
    Vec3 pos;
    float distance = 0; // to the previous, older node
    Vec3 last_vector;   // from this node to the previous one
};

class PathNodeManager {
public:
    int NodeCount() const { return static_cast<int>(nodes.size()); }
    void Clear() { nodes.clear(); }
    void AddPath(const Vec3& pos);
    // Oldest first.
    std::vector<Vec3> GetPaths() const;
    // The points come head first.
    void SetPath(std::span<const Vec3> poses);
    // Drops the oldest nodes.
    void RemoveLastPath(int size);
    void RemoveByLength(const Vec3& head, float length);

    // Records the head, then gives `size` points, point k lying (start + k) * interval behind it along the trail.
    // `lastIndex` receives the oldest node that is still needed, and `dirs` the trail's direction at each point.
    std::vector<Vec3> GetPoses(const Vec3& head, int start, int size, float interval, int* lastIndex = nullptr,
                               std::vector<Vec3>* dirs = nullptr);
    // The same into the caller's storage. Returns the oldest node that is still needed.
    int Resample(const Vec3& head, int start, float interval, std::span<Vec3> points, std::span<Vec3> dirs = {});

    std::vector<PathNode> nodes; // oldest first
};

class Snake {
public:
    static constexpr int pathBuffer = 80; // the most points that one AddBody adds
    // The speed for owners that place the head themselves and only want the body laid out behind it.
    static constexpr float kCreepSpeed = 0.03f;

    Snake(const Vec3& pos, const Vec3& direct, float speed, float steer, int length, float padding);
    Snake(const Vec3& pos, float speed, float steer, int length, float padding);
    // Piles all points up on `pos`.
    void Reset(const Vec3& pos, const Vec3& direct, float newSpeed, float newSteer, int length);
    // Lays the points out behind `pos`, facing +z.
    void Reset(const Vec3& pos, float newSpeed, float newSteer, int length);

    void Update(float deltaTime);
    void SetHead(const Vec3& pos);
    void SetVector(const Vec3& direction);
    void SetSpeed(float value) { speed = value; }
    void SetSteer(float value) { steer = value; }
    void SetPadding(float value) { padding = value; }
    void AddBody(int count);
    void RemoveBody(int count);

    // The live points, head first. Writes to them last until the next Update.
    std::vector<Vec3>& GetBodyPos() { return bodyPos; }
    std::vector<Vec3> GetPaths() const { return pathMgr.GetPaths(); }
    std::vector<Vec3> GetVectors(int start, int count);
    std::string GetAbility() const;
    float Speed() const { return speed; }
    float Steer() const { return steer; }
    int Length() const { return static_cast<int>(bodyPos.size()); }
    float Padding() const { return padding; }
    const Vec3& Vector() const { return vector; }
    const Vec3& Velocity() const { return velocity; }
    const Vec3& headPos() const { return bodyPos.front(); }

    // Another steering rule, and a body that waves sideways. Update uses neither.
    void ForceSteering(float deltaTime);
    std::vector<Vec3> GetVectorsBySnakewinding(int start, int count);

private:
    static constexpr float savePathCycle = 0.5f;
    static constexpr float steerPathCycle = 0.1f;
    static constexpr float removePathCycle = 1;
    static constexpr float magnitude = 0.1f;
    static constexpr float period = 2 * kPi;
    static constexpr float sidewindSpd = 5;

    void Place(const Vec3& pos, const Vec3& direct, int length, float spacing);
    bool IsTurning() const;
    void AngleSteering(float deltaTime);
    void RecordHead();
    Vec3 sidewinding(const Vec3& direct, float delta) const;

    float speed;
    float steer; // radians a second
    float padding;
    std::vector<Vec3> bodyPos;
    Vec3 vector; // the wanted direction
    Vec3 velocity;
    PathNodeManager pathMgr;
    int lastPathIndex = 0;
    float timeStamp = 0;
    float removeTimer = 0;
    float offset = 0;
};

} // namespace Vyperon
