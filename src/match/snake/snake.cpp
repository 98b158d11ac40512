/*
 * Moves a snake's head and lays its body along the trail that the head has left. PathNodeManager
 * keeps the trail as nodes linked backwards, and Resample walks it from the newest node to place
 * evenly spaced points. Each Snake::Update records the head if due, steers, moves the head,
 * resamples the body and at times trims old nodes. SetVector only states the wanted direction; the
 * velocity turns towards it during later updates.
 */
#include "match/snake/snake.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Vyperon {
namespace {

constexpr float kSettledSpeedGap = 0.03f;

void RequireNotNegative(float value, const char* what) {
    if (value < 0)
        throw std::logic_error(fmt::format("{} must be greater than zero.", what));
}

} // namespace

// Every node stores its step back to the older one. The first has none and keeps a distance of 0.
void PathNodeManager::AddPath(const Vec3& pos) {
    const Vec3 back = nodes.empty() ? Vec3(0) : nodes.back().pos - pos;
    nodes.push_back({pos, glm::length(back), back});
}

std::vector<Vec3> PathNodeManager::GetPaths() const {
    std::vector<Vec3> paths;
    for (const PathNode& node : nodes)
        paths.push_back(node.pos);
    return paths;
}

void PathNodeManager::SetPath(std::span<const Vec3> poses) {
    Clear();
    for (auto pos = poses.rbegin(); pos != poses.rend(); ++pos)
        AddPath(*pos);
}

void PathNodeManager::RemoveLastPath(int size) {
    // The clamp lets callers pass a negative or too large count, such as the -1 that Resample can
    // return.
    nodes.erase(nodes.begin(), nodes.begin() + std::clamp(size, 0, NodeCount()));
}

void PathNodeManager::RemoveByLength(const Vec3& head, float length) {
    AddPath(head);
    int index = NodeCount() - 1;
    for (; index > 1 && nodes[index].distance < length; --index)
        length -= nodes[index].distance;
    // Keeps a spare node beyond the segment where the length ends. With 10 nodes 1 apart and a
    // length of 2.5, the walk stops at index 7, so 5 nodes go and 5 stay.
    RemoveLastPath(index - 2);
}

std::vector<Vec3> PathNodeManager::GetPoses(const Vec3& head, int start, int size, float interval, int* lastIndex,
                                            std::vector<Vec3>* dirs) {
    RequireNotNegative(static_cast<float>(start), "Index");
    RequireNotNegative(static_cast<float>(size), "Length");
    std::vector<Vec3> points(size);
    if (dirs)
        dirs->assign(size, Vec3(0));
    const int oldestNeeded = Resample(head, start, interval, points, dirs ? std::span(*dirs) : std::span<Vec3>());
    if (lastIndex)
        *lastIndex = oldestNeeded;
    return points;
}

int PathNodeManager::Resample(const Vec3& head, int start, float interval, std::span<Vec3> points,
                              std::span<Vec3> dirs) {
    RequireNotNegative(interval, "Interval");
    // Every call adds a node, so that the trail starts exactly at the head; Update's trimming
    // keeps this growth in check.
    AddPath(head);
    int index = NodeCount() - 1;
    float behind = static_cast<float>(start) * interval;
    for (std::size_t k = 0; k < points.size(); ++k, behind += interval) {
        // The remainder is carried from point to point, so the trail is walked just once. With
        // nodes 1 apart and an interval of 0.4, the first points lie 0.4 and 0.8 into the newest
        // segment, and 1.2 becomes 0.2 into the next.
        for (; index >= 1 && behind > nodes[index].distance; --index)
            behind -= nodes[index].distance;
        const PathNode& node = nodes[index];
        // Guards against dividing by 0 where two nodes coincide. Node 0 has no usable segment, as
        // its older neighbour may have been trimmed; points beyond the trail's end pile up there
        // with a zero direction.
        const bool isOnSegment = index >= 1 && node.distance > 0;
        points[k] = isOnSegment ? node.pos + node.last_vector * (behind / node.distance) : node.pos;
        if (!dirs.empty())
            dirs[k] = isOnSegment ? Math::Normalized(-node.last_vector) : Vec3(0);
    }
    // Dropping this many nodes leaves the older end of the last segment used as the first node.
    return index - 1;
}

Snake::Snake(const Vec3& pos, const Vec3& direct, float speed, float steer, int length, float padding)
    : speed(speed), steer(steer), padding(padding) {
    Place(pos, direct, length, 1);
}

Snake::Snake(const Vec3& pos, float speed, float steer, int length, float padding)
    : Snake(pos, kForward, speed, steer, length, padding) {}

void Snake::Reset(const Vec3& pos, const Vec3& direct, float newSpeed, float newSteer, int length) {
    speed = newSpeed;
    steer = newSteer;
    Place(pos, direct, length, 0);
    RecordHead();
}

void Snake::Reset(const Vec3& pos, float newSpeed, float newSteer, int length) {
    speed = newSpeed;
    steer = newSteer;
    Place(pos, kForward, length, 1);
    RecordHead();
}

void Snake::Place(const Vec3& pos, const Vec3& direct, int length, float spacing) {
    vector = Math::Normalized(direct);
    velocity = vector * speed;
    // At least one point remains, because headPos reads the front unconditionally.
    bodyPos.resize(std::max(length, 1));
    for (int i = 0; i < Length(); ++i)
        bodyPos[i] = (pos - vector * (spacing * static_cast<float>(i))) * Vec3(1, 0, 1);
    pathMgr.Clear();
    // The trail restarts with this single node, so the spacing above lasts only until the next
    // Update; the body then unfolds from here as the head moves away.
    pathMgr.AddPath(pos);
}

void Snake::Update(float deltaTime) {
    timeStamp += deltaTime;
    removeTimer += deltaTime;
    // A straight run needs few nodes, but a turn is recorded up to five times as often to keep its
    // curve.
    if (timeStamp >= savePathCycle || (IsTurning() && timeStamp >= steerPathCycle))
        RecordHead();
    AngleSteering(deltaTime);
    bodyPos.front() += Vec3(velocity.x, 0, velocity.z) * deltaTime;
    offset += sidewindSpd * deltaTime;
    // Starts one padding behind the head, which was already moved above.
    lastPathIndex = pathMgr.Resample(headPos(), 1, padding, std::span(bodyPos).subspan(1));
    if (removeTimer >= removePathCycle) {
        // The index is still valid here, because no node has been removed since Resample returned
        // it.
        pathMgr.RemoveLastPath(lastPathIndex);
        removeTimer = 0;
    }
}

void Snake::SetHead(const Vec3& pos) {
    bodyPos.front() = pos;
    RecordHead();
}

void Snake::SetVector(const Vec3& direction) {
    vector = Math::Normalized(direction);
    RecordHead();
}

void Snake::RecordHead() {
    pathMgr.AddPath(headPos());
    timeStamp = 0;
}

void Snake::AddBody(int count) {
    // A count outside the range is ignored, not clamped: 81 adds nothing. New points get their
    // place on the trail at the next Update.
    if (count >= 1 && count <= pathBuffer)
        bodyPos.resize(Length() + count);
}

void Snake::RemoveBody(int count) {
    // Two points always remain after a removal: a length of 5 allows at most 3 to go.
    if (count >= 1 && count < Length() - 1)
        bodyPos.resize(Length() - count);
}

std::vector<Vec3> Snake::GetVectors(int start, int count) {
    return pathMgr.GetPoses(headPos(), start, count, padding, &lastPathIndex);
}

std::string Snake::GetAbility() const {
    return fmt::format("Speed : {}, Steer : {}, Length : {}, Padding : {}", speed, steer, Length(), padding);
}

bool Snake::IsTurning() const {
    return glm::any(glm::greaterThan(glm::abs(vector * speed - velocity), Vec3(kSettledSpeedGap)));
}

void Snake::AngleSteering(float deltaTime) {
    const float heading = std::atan2(velocity.z, velocity.x);
    const float turn = steer * deltaTime;
    // Snaps to the wanted direction once this step could reach it, which prevents swinging back
    // and forth around it.
    if (std::abs(turn) >= std::abs(std::atan2(vector.z, vector.x) - heading)) {
        velocity = vector * speed;
        return;
    }
    // The sign gives the shorter way round, even across the jump of atan2 at pi: from heading 3.1
    // to -3.1 the plain difference is -6.2, yet side is positive and the turn goes up by the small
    // remaining angle.
    const float side = velocity.x * vector.z - velocity.z * vector.x;
    const float turned = side < 0 ? heading - turn : heading + turn;
    velocity = Vec3(std::cos(turned), 0, std::sin(turned)) * speed;
}

void Snake::ForceSteering(float deltaTime) {
    if (!IsTurning()) {
        velocity = vector * speed;
        return;
    }
    const Vec3 force = Math::ClampLength(vector * speed - velocity, steer);
    // Normalizing again keeps the speed constant, so the force changes only the direction.
    velocity = Math::Normalized(velocity + force * (steer * deltaTime)) * speed;
}

std::vector<Vec3> Snake::GetVectorsBySnakewinding(int start, int count) {
    std::vector<Vec3> dirs;
    std::vector<Vec3> points = pathMgr.GetPoses(headPos(), start, count, padding, &lastPathIndex, &dirs);
    for (int i = 0; i < count; ++i)
        points[i] += sidewinding(dirs[i], static_cast<float>(i) / static_cast<float>(count));
    return points;
}

Vec3 Snake::sidewinding(const Vec3& direct, float delta) const {
    const float multiple = static_cast<float>(Length()) * 0.125f + 1;
    // The first sine is 0 at the start and fades out again towards the end, so the middle swings
    // most. A length of 16 gives 3 waves, and offset, advanced by Update, makes them travel.
    const float swing = magnitude * std::sin(period * delta * 0.5f) * std::sin(offset + period * delta * multiple);
    return Vec3(-direct.z, 0, direct.x) * swing;
}

} // namespace Vyperon
