/*
 * Keeps a list of registered shapes and finds which of them touch a box, a sphere or one another.
 * Update reports each touching pair to both shapes, while the Detect functions return the matches
 * to the caller. The list and the compounds hold plain pointers without owning them, so a shape
 * removes itself from both when it is destroyed.
 */
#include "bots/world/collision.h"

#include <algorithm>
#include <cmath>

namespace Vyperon::Bots {
namespace {

template <class Test>
SimCollisions Where(const SimCollisions& shapes, Test test) {
    SimCollisions found;
    std::ranges::copy_if(shapes, std::back_inserter(found), [&](const SimCollision* shape) { return test(*shape); });
    return found;
}

// Compares the exact type, so a class derived from SimCompoundCollision is not plain. Plain
// compounds act as one shape in a search, derived ones can be opened up into their children.
bool IsPlainCompound(const SimCollision& shape) {
    return typeid(shape) == typeid(SimCompoundCollision);
}

} // namespace

Bound Bound::Around(const Vector3& center, const Vector3& halfSize) {
    // A negative half size counts by its magnitude, which keeps min at or below max as IsIntersect
    // needs.
    const Vector3 half(std::abs(halfSize.x()), std::abs(halfSize.y()), std::abs(halfSize.z()));
    return {center - half, center + half};
}

bool Bound::IsIntersect(const Bound& other) const {
    // Boxes that merely touch count as intersecting: 0 to 1 meets 1 to 2 on an axis.
    return min.x() <= other.max.x() && other.min.x() <= max.x() && min.y() <= other.max.y() &&
           other.min.y() <= max.y() && min.z() <= other.max.z() && other.min.z() <= max.z();
}

void Bound::Cover(const Bound& other) {
    min = {std::min(min.x(), other.min.x()), std::min(min.y(), other.min.y()), std::min(min.z(), other.min.z())};
    max = {std::max(max.x(), other.max.x()), std::max(max.y(), other.max.y()), std::max(max.z(), other.max.z())};
}

SimCollision::~SimCollision() {
    // Both links must go before the memory does, or the simulator or the compound would keep a
    // dangling pointer.
    Unregister();
    if (compound_)
        compound_->RemoveChild(*this);
}

void SimCollision::Register() {
    CollisionSimulator::GetInstance().Register(*this);
}

bool SimCollision::Unregister() {
    return CollisionSimulator::GetInstance().Unregister(*this);
}

void SimCollision::DoCollisionEvents() {
    // The contacts are taken out before any handler runs, so one added by a handler waits for the
    // next call and does not disturb this loop.
    for (SimCollision* other : std::exchange(contacts_, {}))
        DoEvent(*other);
}

void SimSphereCollision::SetSphere(const Sphere& sphere) {
    sphere_ = sphere;
    // The box must follow the sphere, since range searches test the box first and would miss a
    // shape whose box is stale.
    bound_ = Bound::Around(sphere.center, sphere.radius);
}

bool SimSphereCollision::IsIntersect(const SimCollision& other) const {
    // A plain compound is never hit by a sphere shape as a whole; any other shape tests itself
    // against this sphere.
    return !IsPlainCompound(other) && other.IsIntersect(sphere_);
}

void SimSphereCollision::Draw(IDebugDrawer* drawer, Color color) const {
    if (drawer)
        drawer->DrawWireSphere(sphere_.center, sphere_.radius, color);
}

SimCompoundCollision::~SimCompoundCollision() {
    // The children outlive the compound, so their link back is cleared; otherwise their own
    // destructors would call into a dead object.
    for (SimCollision* child : children_)
        child->compound_ = nullptr;
}

void SimCompoundCollision::AddChild(SimCollision& child) {
    if (IsPlainCompound(child))
        throw std::logic_error("Cannot add compound collision into compound collision.");
    if (child.compound_ == this)
        return;
    // A shape has one compound at most, so it leaves its old one first. Adding it to the same
    // compound again changes nothing.
    if (child.compound_)
        child.compound_->RemoveChild(child);
    child.compound_ = this;
    children_.push_back(&child);
}

bool SimCompoundCollision::RemoveChild(SimCollision& child) {
    // A child of another compound, or of none, is left alone.
    if (child.compound_ != this)
        return false;
    child.compound_ = nullptr;
    std::erase(children_, &child);
    return true;
}

SimCollisions SimCompoundCollision::GetIntersectedChildren(const SimCollision& other) const {
    return Where(children_, [&](const SimCollision& child) { return child.IsIntersect(other); });
}

SimCollisions SimCompoundCollision::GetIntersectedChildren(const Sphere& shape) const {
    return Where(children_, [&](const SimCollision& child) { return child.IsIntersect(shape); });
}

SimCollisions SimCompoundCollision::GetChildrenInBound(const Bound& bound) const {
    // Compares boxes only, so a sphere may be found although just the corner of its box is inside.
    return Where(children_, [&](const SimCollision& child) { return child.bound().IsIntersect(bound); });
}

void SimCompoundCollision::Draw(IDebugDrawer* drawer, Color color) const {
    for (const SimCollision* child : children_)
        child->Draw(drawer, color);
}

const SimCollisions* SimCompoundCollision::OpenedUp() const {
    return IsPlainCompound(*this) ? nullptr : &children_;
}

// Never destroyed: pooled shapes unregister themselves as the process ends.
CollisionSimulator& CollisionSimulator::GetInstance() {
    static CollisionSimulator& instance = *new CollisionSimulator;
    return instance;
}

void CollisionSimulator::Register(SimCollision& shape) {
    const std::scoped_lock lock(mutex_);
    // The flag keeps each shape in the list once, however often it registers.
    if (!std::exchange(shape.isRegistered_, true))
        collisions.push_back(&shape);
}

bool CollisionSimulator::Unregister(SimCollision& shape) {
    const std::scoped_lock lock(mutex_);
    // The flag is cleared first, and a shape that was not registered skips the search through the
    // list and gives false.
    return std::exchange(shape.isRegistered_, false) && std::erase(collisions, &shape) > 0;
}

void CollisionSimulator::Reset() {
    const std::scoped_lock lock(mutex_);
    // The flags must be cleared with the list, or these shapes could not register again.
    for (SimCollision* shape : std::exchange(collisions, {}))
        shape->isRegistered_ = false;
}

bool CollisionSimulator::ContainsCollision(const SimCollision& shape) {
    const SimCollision* compound = shape.compound_;
    // A child counts as contained through its registered compound, but not when that compound is
    // plain.
    return shape.isRegistered_ || (compound && compound->isRegistered_ && compound->OpenedUp());
}

// By index, as a handler may register or unregister shapes.
void CollisionSimulator::Update() {
    for (std::size_t i = 0; i < collisions.size(); ++i) {
        // Starting after `i` visits each pair once: three shapes give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < collisions.size(); ++j) {
            // Looked up afresh for each pair, since a handler may have changed the list.
            SimCollision &earlier = *collisions[i], &later = *collisions[j];
            // Only the earlier shape's group is matched against the later one's mask, so the order
            // in the list decides which way the filter works.
            if (MatchGroup(earlier.Group, later.Mask) && earlier.IsNear(later) && earlier.IsIntersect(later)) {
                earlier.DoEvent(later);
                later.DoEvent(earlier);
            }
        }
    }
}

// `mayHit` judges the registered shape, and `hits` then judges that shape or, when it is opened
// up, each of its children.
template <class Filter, class Test>
SimCollisions CollisionSimulator::Detect(int mask, bool child, Filter mayHit, Test hits) const {
    const std::scoped_lock lock(mutex_);
    SimCollisions found;
    for (SimCollision* shape : collisions) {
        if (!MatchGroup(shape->Group, mask) || !mayHit(*shape))
            continue;
        // An opened compound is never in the result itself, even when none of its children is hit.
        if (const SimCollisions* children = child ? shape->OpenedUp() : nullptr)
            std::ranges::copy_if(*children, std::back_inserter(found), [&](SimCollision* each) { return hits(*each); });
        else if (hits(*shape))
            found.push_back(shape);
    }
    return found;
}

SimCollisions CollisionSimulator::DetectCollisionsInBound(const Bound& bound, int mask, bool child) const {
    const auto meets = [&](const SimCollision& shape) { return shape.bound().IsIntersect(bound); };
    return Detect(mask, child, meets, meets);
}

SimCollisions CollisionSimulator::DetectCollisionsInRange(const Vector3& center, float radius, int mask, bool child,
                                                          const Predicate& predicate) const {
    const bool isEverywhere = radius < 0;
    // Zero finds nothing, and the negated comparison treats NaN the same way.
    if (!isEverywhere && !(radius > 0))
        return {};
    const Bound box = Bound::Around(center, radius);
    const auto mayHit = [&](const SimCollision& shape) {
        // The predicate sees registered shapes, not children, so refusing a compound leaves out
        // all its children.
        return (!predicate || predicate(shape)) && (isEverywhere || shape.bound().IsIntersect(box));
    };
    return Detect(mask, child, mayHit, [&](const SimCollision& shape) {
        return isEverywhere || shape.IsIntersect(Sphere{center, radius});
    });
}

} // namespace Vyperon::Bots
