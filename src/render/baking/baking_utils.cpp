/*
 * Creates and lists scene objects, and runs the state steps behind BaseBehavior and the singleton
 * table. A behaviour moves through InitState in order: creation brings it to FirstInited and the
 * scene start to SecondInited, and OnFrame calls OnUpdate only from then on. Singletons keeps one
 * table of names and handles, which Get fills and Destroy and Clear empty.
 */
#include "render/baking/baking_utils.h"

#include "engine/scene/time.h"

#include <glm/gtc/quaternion.hpp>

namespace Vyperon {

SceneObject& BAT_NodeUtil::CreateChild(SceneObject& parent, std::string childName) {
    SceneObject& child = SceneObject::Create(std::move(childName));
    child.SetParent(&parent, Keep::WorldPlacement);
    return child;
}

int BAT_NodeUtil::NodeDepth(const SceneObject* node) {
    if (!node)
        return -1;
    int depth = 0;
    for (const SceneObject* above = node->Parent(); above; above = above->Parent())
        ++depth;
    return depth;
}

std::vector<SceneObject*> BAT_NodeUtil::ListAllChildren(const SceneObject* node) {
    std::vector<SceneObject*> found;
    if (!node)
        return found;
    node->Search(Inactive::Skip, [&](SceneObject& object) {
        if (&object != node)
            found.push_back(&object);
        return false;
    });
    return found;
}

SceneObject& CompUtil::Create(SceneObject* parent, std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    return object;
}

void QuaternionUtil::RotateByLocalEuler(SceneObject& node, const Vec3& eulerAnglesPlus) {
    node.SetLocalEulerAngles(node.LocalEulerAngles() + eulerAnglesPlus);
}

void QuaternionUtil::SetLocalEuler(SceneObject& node, const Vec3& eulerAngles) {
    node.SetLocalEulerAngles(eulerAngles);
}

void BAT_Debug::LogAtFrame(std::string_view text) {
    Log::Info("[{}]{}", Time::FrameCount(), text);
}

void BaseBehavior::OnCreated() {
    m_transform = &Object();
    InitTo(InitState::FirstInited);
}

void BaseBehavior::OnFrame() {
    if (m_initState == InitState::SecondInited)
        OnUpdate();
}

// The second check reads the state the first has just set, so going from NothingInited to
// SecondInited runs both hooks, and a repeated call runs neither.
void BaseBehavior::InitTo(InitState target) {
    if (m_initState == InitState::NothingInited && m_initState < target) {
        OnInitFirst();
        m_initState = InitState::FirstInited;
    }
    if (m_initState == InitState::FirstInited && m_initState < target) {
        OnInitSecond();
        m_initState = InitState::SecondInited;
    }
}

// The step multiplies from the right, so m_axis is the object's own axis; 360 degrees a second
// over 0.02 s turns it by 7.2. Normalizing stops rounding errors from building up.
void AutoRotation::OnUpdate() {
    if (m_auto)
        Object().SetLocalRotation(
            glm::normalize(Object().LocalRotation() *
                           glm::angleAxis(glm::radians(m_angleVelocity * Time::Delta()), Math::Normalized(m_axis))));
}

std::map<std::string, Handle<BaseBehavior>>& Singletons::Table() {
    static std::map<std::string, Handle<BaseBehavior>> singletons;
    return singletons;
}

void Singletons::Destroy(const std::string& name) {
    const auto found = Table().find(name);
    if (found == Table().end())
        return;
    BaseBehavior* component = found->second.Get();
    // The name may be the erased key itself, as when Clear passes it, so it must not be read after
    // this.
    Table().erase(found);
    if (component)
        component->Object().DestroyNow();
}

void Singletons::Clear() {
    while (!Table().empty())
        Destroy(Table().begin()->first);
}

} // namespace Vyperon
