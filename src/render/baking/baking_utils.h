// Object-tree helpers, logging and a component base with a two-step start, used by the mesh bakers and test screens.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

#include <map>
#include <string>
#include <vector>

namespace Vyperon {

struct BAT_NodeUtil {
    // A new object attached to the parent keeping its world placement, so at the world origin.
    static SceneObject& CreateChild(SceneObject& parent, std::string childName);
    // The number of ancestors; -1 for none.
    static int NodeDepth(const SceneObject* node);
    // The active objects below, without the node itself.
    static std::vector<SceneObject*> ListAllChildren(const SceneObject* node);
    // The components of that type below, without those of the node itself.
    template <class T>
    static std::vector<T*> ListAllInChildren(const SceneObject* node, bool includeInactive = true) {
        std::vector<T*> found;
        if (!node)
            return found;
        for (SceneObject* child : node->Children())
            for (T* component : child->GetAllInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip))
                found.push_back(component);
        return found;
    }
};

struct CompUtil {
    // At local position zero, scale one and no rotation below the parent, if one is given.
    static SceneObject& Create(SceneObject* parent, std::string name);
};

struct QuaternionUtil {
    static void RotateByLocalEuler(SceneObject& node, const Vec3& eulerAnglesPlus);
    static void SetLocalEuler(SceneObject& node, const Vec3& eulerAngles);
};

struct BAT_Debug {
    static void Log(std::string_view text) { Log::Info("{}", text); }
    static void LogWarning(std::string_view text) { Log::Warning("{}", text); }
    static void LogError(std::string_view text) { Log::Error("{}", text); }
    static void LogAtFrame(std::string_view text);
};

VY_ENUM(InitState, int, NothingInited, FirstInited, SecondInited);

// Runs OnInitFirst when created and OnInitSecond when the scene starts, and OnUpdate each frame once both have run.
class BaseBehavior : public Component {
public:
    InitState m_initState = InitState::NothingInited;
    Handle<SceneObject> m_transform;

    void OnCreated() override;
    void OnStart() override { InitTo(InitState::SecondInited); }
    void OnFrame() override;

protected:
    virtual void OnInitFirst() {}
    virtual void OnInitSecond() {}
    virtual void OnUpdate() = 0;

private:
    void InitTo(InitState target);
};

// Turns its object about an axis.
class AutoRotation final : public BaseBehavior {
public:
    // Degrees a second.
    float m_angleVelocity = 360;
    Vec3 m_axis{0, 1, 0};
    bool m_auto = true;
    VY_FIELDS(m_angleVelocity, m_axis, m_auto)

protected:
    void OnUpdate() override;
};

// One component of a kind under each name, made with an object of that name when first asked for.
struct Singletons {
    // Null when the one registered under the name is of another type.
    template <class T>
    static T* Get(const std::string& name) {
        Handle<BaseBehavior>& entry = Table()[name];
        if (!entry)
            entry = &SceneObject::Create(name).Add<T>();
        return dynamic_cast<T*>(entry.Get());
    }
    // Destroys the object of the one registered under the name.
    static void Destroy(const std::string& name);
    static void Clear();

private:
    static std::map<std::string, Handle<BaseBehavior>>& Table();
};

} // namespace Vyperon
