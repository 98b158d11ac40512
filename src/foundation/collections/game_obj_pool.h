// Pools of scene objects, and the registry that holds them by name.
#pragma once

#include "engine/scene/template.h"
#include "foundation/collections/object_pool.h"

namespace Vyperon {

// Copies of one template: inactive while idle, active while out. Copies destroyed with their scene are dropped.
class GameObjPool final : public TrackableObjectPool<Handle<SceneObject>> {
public:
    using Item = Handle<SceneObject>;
    using TrackableObjectPool::Get;

    GameObjPool(const SceneObject& prefab, int count);

    Item Get(const std::any& arg = {}) override;

private:
    Item Create() override { return &Instantiate(*prefab_); }
    void Destroy(const Item& item) override;
    void SuppleHandler(const Item& item) override { RecycleHandler(item); }
    void GetHandler(const Item& item, const std::any&) override;
    void RecycleHandler(const Item& item) override;
    int Comparison(const Item& x, const Item& y) const override;

    Handle<const SceneObject> prefab_;
};

// Misuse of a name is logged and answered with null.
class PoolMgr {
public:
    static PoolMgr& GetInst();

    GameObjPool* GetPool(std::string_view name) const;
    GameObjPool* operator[](std::string_view name) const { return GetPool(name); }
    GameObjPool* AddPool(std::string_view name, const SceneObject& prefab, int amount);
    // Destroys the pool's objects, idle or out.
    void RemovePool(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<GameObjPool>, std::less<>> poolMap_;
};

} // namespace Vyperon
