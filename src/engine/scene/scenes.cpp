/*
 * Queues scene loads by name, carries them out later in one pass, and answers searches over the
 * tree below Top(). The queue, the current name, the counter and both events sit in one engine
 * service. A load is first read into a holder outside the scene; a single load then clears the old
 * objects, and after that the new ones are published and announced.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/tree_builder.h"

namespace Vyperon {
namespace {

struct SceneLoads : EngineService {
    std::vector<std::pair<std::string, LoadMode>> pending;
    std::string current;
    int singleLoads = 0;
    Event<const std::string&, LoadMode> loaded;
    Event<const std::string&> unloaded;
};

SceneLoads& Loads() {
    return Engine::Service<SceneLoads>();
}

} // namespace

void Scenes::Load(std::string name, LoadMode mode) {
    Loads().pending.emplace_back(std::move(name), mode);
}

bool Scenes::IsLoading() {
    return !Loads().pending.empty();
}

const std::string& Scenes::CurrentName() {
    return Loads().current;
}

int Scenes::SingleLoads() {
    return Loads().singleLoads;
}

Event<const std::string&, LoadMode>& Scenes::Loaded() {
    return Loads().loaded;
}

Event<const std::string&>& Scenes::Unloaded() {
    return Loads().unloaded;
}

void Scenes::RunPendingLoads() {
    // Taking the whole queue first lets a handler call Load during the pass: its request lands in
    // a fresh queue and waits for the next pass.
    for (const auto& load : std::exchange(Loads().pending, {})) {
        const std::string& name = load.first;
        Log::Guarded("Cannot load scene " + name, [&] {
            const std::string path = Assets::Require("scenes", name);
            // Reading comes before any destruction, so a missing or broken file throws while the
            // old scene is still whole.
            const TreeBuilder::Holder scene = TreeBuilder::ReadScene(Assets::Read(path), path);
            if (load.second == LoadMode::Single) {
                // This is a copy of the list, so an object may have gained a parent since it was
                // taken. Its root then decides its fate.
                for (SceneObject* object : Top().Children())
                    if (!object->persistent_ && !object->Parent())
                        object->DestroyNow();
                const std::string previous = std::exchange(Loads().current, name);
                ++Loads().singleLoads;
                // Guarded on its own, so that an error in a handler does not keep the new scene
                // from being published.
                if (!previous.empty())
                    Log::Guarded(previous, [&] { Unloaded().Raise(previous); });
            }
            TreeBuilder::Publish(*scene, Top());
            Log::Guarded(name, [&] { Loaded().Raise(name, load.second); });
        });
    }
}

SceneObject* Scenes::Find(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    SceneObject* found = nullptr;
    Top().Search(Inactive::Skip, [&](SceneObject& object) {
        if (object.Name() != name || &object == &Top())
            return false;
        // For "Hall/Door" the name is "Hall" and the rest starts at 4 + 1. SceneObject::Find also
        // reaches inactive objects, hence the check below. A miss lets the search go on to the
        // next "Hall".
        SceneObject* candidate = name.size() == path.size() ? &object : object.Find(path.substr(name.size() + 1));
        found = candidate && candidate->IsActive() ? candidate : nullptr;
        return found != nullptr;
    });
    return found;
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    const std::vector<SceneObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    Top().Search(Inactive::Skip, [&](SceneObject& object) {
        if (object.Tag() == tag)
            found.push_back(&object);
        return false;
    });
    return found;
}

} // namespace Vyperon
