// A node of the scene tree: a name, a placement, ordered children and components.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component_type.h"

#include <string>

namespace Vyperon {

enum class Inactive { Skip, Include };
// What an object keeps when it changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

class SceneObject final : public Tracked {
public:
    // An empty, active object; without a parent it belongs to the current scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // From 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer & 31; }

    bool IsActiveSelf() const { return activeSelf_; }
    // Whether this object and all above it are active.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // Handles read as empty from the moment of destruction, but the memory lives to the end of the frame.
    // The first form destroys at the end of this frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();
    // Lets the tree that this object is in survive scene loads.
    void KeepAcrossScenes() { Root().persistent_ = true; }

    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    SceneObject& Root();
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    bool IsSelfOrBelow(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    // A copy, so the children may be moved or destroyed on the way.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    // The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    // By a path such as "Body/Eye" or "../Door", active or not.
    SceneObject* Find(std::string_view path);
    // The first of that name at any depth below, active or not.
    SceneObject* FindDescendant(std::string_view name) const;
    // Rises whenever any object changes its parent or its place among its siblings.
    static std::uint64_t TreeVersion();

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(localRotation_); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    // Exact unless a rotated object lies below an unevenly scaled one.
    Vec3 WorldScale() const { return World().scale; }
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Math::Euler(degrees)); }
    void LookAt(const Vec3& point) { SetRotation(Math::LookRotation(point - Position())); }
    // About the object's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(glm::normalize(localRotation_ * Math::Euler(degrees))); }
    Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    const Mat4& WorldMatrix() const { return World().matrix; }
    // Changes whenever the world placement may have.
    std::uint32_t PlacementVersion() const { return World().version; }

    // On an active object, OnCreated and OnEnabled run inside the call; `setUp` fills the fields before them.
    template <class T, class SetUp>
    T& Add(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(kComponentType<T>));
        setUp(component);
        static_cast<Component&>(component).Refresh();
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    Component& Add(const ComponentType& type);
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // T is a component class, a base or an interface. The searches include this object and go depth first.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Search(inactive, [&](const SceneObject& object) { return (found = object.Get<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Search(inactive, [&](const SceneObject& object) { return object.Collect(found), false; });
        return found;
    }
    // Visits this object and those below it until `isDone` answers true. It must not change the tree.
    bool Search(Inactive inactive, const std::function<bool(SceneObject&)>& isDone) const;

    // Calls each created component of this object, enabled or not, with errors logged. The calls may change the tree.
    void Notify(const std::function<void(Component&)>& call);

private:
    friend class Component;
    friend class Engine;
    friend class Scenes;
    friend class TreeBuilder;

    struct WorldPlacement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }
    const WorldPlacement& World() const {
        if (moved_)
            UpdateWorld();
        return world_;
    }
    void UpdateWorld() const;
    void MarkMoved();
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const ComponentType& type);
    void CopyComponents(const SceneObject& source, CloneMap& clones);
    void CopyComponentFields(const SceneObject& source, const CloneMap& clones);
    void Release(Component& component);
    void UpdateActive();
    void SpreadActive(std::vector<Component*>& affected);
    void EndLives();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool persistent_ = false;
    bool destroying_ = false;
    mutable bool moved_ = true;
    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable WorldPlacement world_;
    // Top-level objects hang below an unseen root, which Parent() does not give away.
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace Vyperon
