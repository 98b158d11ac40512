/*
 * Keeps deactivated clones of templates under one shelf object and hands them out again. Take lets
 * Prepare fill an empty idle list, pops the last instance, then places and activates it; Return
 * puts it back. The Pooled mark on an instance links the two: its source names the list to go back
 * to, and isIdle tells whether it lies there now.
 */
#include "engine/scene/effect_pool.h"

#include "engine/scene/engine.h"
#include "engine/scene/tree_builder.h"

namespace Vyperon::EffectPool {
namespace {

// Marks an instance as the pool's. A clone of the instance has no source, and so is not.
struct Pooled : Component {
    const SceneObject* source = nullptr;
    bool isIdle = false;
};

struct Pools : EngineService {
    std::unordered_map<const SceneObject*, std::vector<Handle<Pooled>>> idle;
    Handle<SceneObject> shelf;

    SceneObject& Shelf() {
        return *Cached(shelf, [] { return &SceneObject::Create("EffectPool"); });
    }
    std::vector<Handle<Pooled>>& IdleOf(const SceneObject& source) {
        auto& instances = idle[&source];
        // Take uses the back alone, so a handle whose instance has ended is dropped once it gets
        // there.
        while (!instances.empty() && !instances.back())
            instances.pop_back();
        return instances;
    }
};

} // namespace

void Prepare(const SceneObject& source, int count) {
    Pools& pools = Engine::Service<Pools>();
    for (auto& idle = pools.IdleOf(source); std::ssize(idle) < count;) {
        SceneObject& instance = TreeBuilder::Clone(source, pools.Shelf());
        instance.SetActive(false);
        Pooled& mark = instance.GetOrAdd<Pooled>();
        mark.source = &source;
        mark.isIdle = true;
        idle.push_back(&mark);
    }
}

SceneObject& Take(const SceneObject& source, const Vec3& position, const Quat& rotation, SceneObject* parent) {
    // Clones nothing if an instance is idle and makes one otherwise, so that back() below exists.
    Prepare(source, 1);
    auto& idle = Engine::Service<Pools>().IdleOf(source);
    Pooled& mark = *idle.back();
    idle.pop_back();
    mark.isIdle = false;

    SceneObject& instance = mark.Object();
    instance.SetParent(parent, Keep::LocalPlacement);
    instance.SetLocalScale(source.LocalScale());
    instance.SetPosition(position);
    instance.SetRotation(rotation);
    instance.SetActive(true);
    return instance;
}

void Return(SceneObject& instance) {
    Pooled* mark = instance.Get<Pooled>();
    if (!mark || !mark->source)
        return instance.Destroy();
    if (std::exchange(mark->isIdle, true) || !instance.IsAlive())
        return;
    Pools& pools = Engine::Service<Pools>();
    // Drops a pending ReturnAfter, which would otherwise cut short the instance's next use.
    mark->CancelCalls();
    instance.SetActive(false);
    instance.SetParent(&pools.Shelf(), Keep::LocalPlacement);
    pools.IdleOf(*mark->source).push_back(mark);
}

void ReturnAfter(SceneObject& instance, float gameSeconds) {
    // An object from elsewhere gets a mark without a source here, so Return destroys it when the
    // time is up.
    if (Pooled& mark = instance.GetOrAdd<Pooled>(); !mark.isIdle)
        mark.CallLater("Return", gameSeconds, [&instance] { Return(instance); });
}

} // namespace Vyperon::EffectPool
