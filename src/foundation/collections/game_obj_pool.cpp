/*
 * Implements a pool of scene objects and a registry of such pools by name. Items are switched
 * active on leaving the pool and inactive on return. A scene may destroy them in between, so the
 * handlers test the Handle before using it.
 */
#include "foundation/collections/game_obj_pool.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace Vyperon {

GameObjPool::GameObjPool(const SceneObject& prefab, int count) : prefab_(&prefab) {
    // Needs prefab_ set first, because Supple calls Create, which copies it. A negative count
    // throws.
    Supple(count);
}

GameObjPool::Item GameObjPool::Get(const std::any& arg) {
    // Drops destroyed copies from the end, where the base class takes its next item. If that
    // empties the storage, the base makes a new batch.
    while (!storage_.empty() && !storage_.back())
        storage_.pop_back();
    return TrackableObjectPool::Get(arg);
}

void GameObjPool::Destroy(const Item& item) {
    if (item)
        item->Destroy();
}

void GameObjPool::GetHandler(const Item& item, const std::any&) {
    if (item)
        item->SetActive(true);
}

void GameObjPool::RecycleHandler(const Item& item) {
    if (item)
        item->SetActive(false);
}

// By life token, which keeps its place in the order when the object is destroyed.
int GameObjPool::Comparison(const Item& x, const Item& y) const {
    return x.Life() < y.Life() ? -1 : y.Life() < x.Life() ? 1 : 0;
}

PoolMgr& PoolMgr::GetInst() {
    struct Service final : EngineService {
        PoolMgr pools;
    };
    return Engine::Service<Service>().pools;
}

GameObjPool* PoolMgr::GetPool(std::string_view name) const {
    if (const auto pool = poolMap_.find(name); pool != poolMap_.end())
        return pool->second.get();
    Log::Warning("PoolMgr Error : 找不到該名字的Pool => {}", name);
    return nullptr;
}

GameObjPool* PoolMgr::AddPool(std::string_view name, const SceneObject& prefab, int amount) {
    if (!poolMap_.contains(name))
        return poolMap_.emplace(name, std::make_unique<GameObjPool>(prefab, amount)).first->second.get();
    Log::Warning("PoolMgr Error : 已有相同名字的Pool註冊過了 => {}", name);
    return nullptr;
}

void PoolMgr::RemovePool(std::string_view name) {
    // Extracting first frees the name before the objects are destroyed. The pool itself dies with
    // the extracted node, so pointers to it from GetPool or AddPool become invalid.
    if (const auto pool = poolMap_.find(name); pool != poolMap_.end())
        poolMap_.extract(pool).mapped()->ReleaseAll();
    else
        Log::Warning("PoolMgr Error : 移除失敗 找不到該名字的Pool => {}", name);
}

} // namespace Vyperon
