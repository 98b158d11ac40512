/*
 * Keeps the tree of scene objects: who owns whom, what is active, where things are and how they
 * end. A parent owns its children and components, and a change of parent goes through Detach and
 * Adopt. The active flag and the world placement are cached results: the first is spread down the
 * tree at once, the second is marked as outdated and worked out by UpdateWorld. Destruction runs
 * the hooks first, then ends the lives, and leaves freeing the memory to the scheduler.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/engine.h"
#include "engine/scene/scheduler.h"

namespace Vyperon {
namespace {

// Goes up when an object is added, taken out or reordered, so a saved value shows whether the tree
// has changed since.
std::uint64_t treeVersion = 0;

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& wanted) {
    // The element must be in the list, as the result is used without a check for the end.
    const auto place = std::ranges::find(list, &wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

// A zero scale cannot be undone; those axes give zero.
Vec3 Unscale(const Vec3& value, const Vec3& scale) {
    const auto divide = [&](int axis) { return scale[axis] == 0 ? 0 : value[axis] / scale[axis]; };
    return {divide(0), divide(1), divide(2)};
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& holder = parent ? *parent : Scenes::Top();
    SceneObject& object = holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    // A new object has no components yet, so its flag can be copied without any Refresh.
    object.active_ = holder.active_;
    return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    UpdateActive();
}

// All flags of the subtree change first, so that every hook sees the finished state.
void SceneObject::UpdateActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected)
        component->Refresh();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // An object is active if its own flag and its parent's result both are. Switching an object
    // below an inactive parent therefore changes activeSelf_ alone.
    const bool active = activeSelf_ && parent_ && parent_->active_;
    // What lies below depends on this result, so if it stays the same the whole subtree does too.
    if (std::exchange(active_, active) == active)
        return;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const auto& child : children_)
        child->SpreadActive(affected);
}

void SceneObject::Destroy() {
    Scheduler::Current().AtFrameEnd(this, [this] { DestroyNow(); });
}

void SceneObject::DestroyAfter(float gameSeconds) {
    struct Fuse : Component {};
    // The delayed call belongs to a component of this object and ends with it, so the captured
    // pointer does not outlast the object.
    Add<Fuse>().CallLater("Destroy", gameSeconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    // A hook that destroys this object again ends here instead of starting a second round.
    if (std::exchange(destroying_, true))
        return;
    // The hooks may add to the tree, so it is walked until nothing new turns up.
    for (bool finished = false; !finished;) {
        finished = true;
        for (Component* component : GetAllInChildren<Component>(Inactive::Include)) {
            // The list is older than the hooks run from it: one of them may have finished this
            // component already or moved its object out of this tree.
            if (!component->finishing_ && component->object_->IsSelfOrBelow(*this)) {
                finished = false;
                component->Finish();
            }
        }
    }
    // Lives end after all the hooks, because OnDestroyed may still use handles into the tree.
    EndLives();
    Scheduler::Current().Bury(Detach());
}

void SceneObject::EndLives() {
    EndLife();
    // Makes SetParent and DestroyNow do nothing on the objects below as well.
    destroying_ = true;
    active_ = false;
    for (const auto& component : components_)
        component->EndLife();
    for (const auto& child : children_)
        child->EndLives();
}

SceneObject& SceneObject::Root() {
    return Parent() ? parent_->Root() : *this;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    // The active flag is left to the caller: Create copies it from the holder, and SetParent
    // spreads it once the placement is settled.
    ++treeVersion;
    child->parent_ = this;
    child->MarkMoved();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    ++treeVersion;
    // The object must have a parent. The result is its sole owner, so dropping it would destroy
    // the object.
    return TakeOut(std::exchange(parent_, nullptr)->children_, *this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& holder = parent ? *parent : Scenes::Top();
    if (&holder == parent_ || destroying_)
        return;
    // Otherwise the subtree would own itself and be cut off from the top.
    if (holder.IsSelfOrBelow(*this))
        throw std::invalid_argument(name_ + " cannot become its own descendant");

    const WorldPlacement before = World();
    // Needs the old parent to find the root, so it comes before Detach. A child of a persistent
    // object stays persistent when it moves to the top level; under another parent, its new root
    // decides.
    persistent_ = !parent && Root().persistent_;
    holder.Adopt(Detach());
    if (keep == Keep::WorldPlacement) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        // A world scale of 2 under a holder of scale 4 becomes a local scale of 0.5.
        SetLocalScale(Unscale(before.scale, holder.WorldScale()));
    }
    // An object moved below one whose life has ended shares its fate.
    if (holder.IsAlive())
        UpdateActive();
    else
        DestroyNow();
}

bool SceneObject::IsSelfOrBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsSelfOrBelow(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    ++treeVersion;
    auto& siblings = parent_->children_;
    std::unique_ptr<SceneObject> self = TakeOut(siblings, *this);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. One past
    // the end puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

std::uint64_t SceneObject::TreeVersion() {
    return treeVersion;
}

SceneObject* SceneObject::Find(std::string_view path) {
    // For "Arm/Hand" the step is "Arm", and the search goes on from that child with "Hand".
    const std::string_view step = path.substr(0, path.find('/'));
    const auto follow = [&](SceneObject* next) {
        return !next || step.size() == path.size() ? next : next->Find(path.substr(step.size() + 1));
    };
    if (step == ".")
        return follow(this);
    // A longer path goes through parent_, so "../Other" also leads from one top-level object to
    // another.
    if (step == "..")
        return step.size() == path.size() ? Parent() : follow(parent_);
    for (const auto& child : children_)
        if (child->name_ == step)
            if (SceneObject* found = follow(child.get()))
                return found;
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    SceneObject* found = nullptr;
    Search(Inactive::Include, [&](SceneObject& object) {
        found = &object != this && object.name_ == name ? &object : nullptr;
        return found != nullptr;
    });
    return found;
}

bool SceneObject::Search(Inactive inactive, const std::function<bool(SceneObject&)>& isDone) const {
    if (isDone(const_cast<SceneObject&>(*this)))
        return true;
    for (const auto& child : children_)
        if ((child->activeSelf_ || inactive == Inactive::Include) && child->Search(inactive, isDone))
            return true;
    return false;
}

void SceneObject::Notify(const std::function<void(Component&)>& call) {
    // Components that have not had OnCreated, or are being finished, are passed over.
    for (Component* component : GetAll<Component>())
        if (component->created_ && !component->finishing_)
            component->Guarded([&] { call(*component); });
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    localRotation_ = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    MarkMoved();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(Parent() ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's rotation, which holds for quaternions of length one.
    SetLocalRotation(Parent() ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = Parent() ? parent_->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in the reverse of the order UpdateWorld applies them.
    // Unrotated at x = 1 with scale 2, a world x of 5 becomes (5 - 1) / 2 = 2.
    return Unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

// Below a moved object everything is marked already.
void SceneObject::MarkMoved() {
    // Stopping here relies on UpdateWorld, which asks the parent for its placement before it
    // clears its own mark.
    if (std::exchange(moved_, true))
        return;
    for (const auto& child : children_)
        child->MarkMoved();
}

void SceneObject::UpdateWorld() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    world_.matrix = Mat4(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                         Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    world_.rotation = localRotation_;
    world_.scale = localScale_;
    if (Parent()) {
        const WorldPlacement& above = parent_->World();
        world_.matrix = above.matrix * world_.matrix;
        world_.rotation = above.rotation * world_.rotation;
        // Multiplied axis by axis without regard to rotation, so below a turned and unevenly
        // scaled parent the exact shape is in the matrix alone.
        world_.scale *= above.scale;
    }
    ++world_.version;
    moved_ = false;
}

Component& SceneObject::Attach(const ComponentType& type) {
    // Runs no hooks. Add follows with Refresh, while CopyComponents leaves the copies waiting for
    // their fields.
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    return component;
}

Component& SceneObject::Add(const ComponentType& type) {
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

void SceneObject::CopyComponents(const SceneObject& source, CloneMap& clones) {
    for (const auto& component : source.components_) {
        Component& copy = Attach(*component->type_);
        copy.enabled_ = component->enabled_;
        // Fields are copied in a separate pass that needs the full map, as a reference may lead to
        // a component later in the tree.
        clones[component.get()] = &copy;
    }
}

void SceneObject::CopyComponentFields(const SceneObject& source, const CloneMap& clones) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->type_->copyFields(*source.components_[i], *components_[i], clones);
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->CopyComponentFields(*source.children_[i], clones);
}

void SceneObject::Release(Component& component) {
    // Not freed at once, since the component may be in the middle of one of its own methods.
    Scheduler::Current().Bury(TakeOut(components_, component));
}

} // namespace Vyperon
