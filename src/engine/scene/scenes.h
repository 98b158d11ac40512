// Loads scenes by name and finds objects in them.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

enum class LoadMode { Single, Additive };

class Scenes {
public:
    // "Scene_Lobby" is the asset scenes/**/Scene_Lobby.json. It arrives at the start of the next frame. A single load
    // first destroys all that is not kept across scenes. A broken file is logged and changes nothing.
    static void Load(std::string name, LoadMode mode = LoadMode::Single);
    static bool IsLoading();
    // The last scene loaded singly.
    static const std::string& CurrentName();
    // How many single loads have destroyed a scene, a reload of the same one included.
    static int SingleLoads();

    // Raised after the new objects' OnCreated and OnEnabled, before their OnStart.
    static Event<const std::string&, LoadMode>& Loaded();
    // Raised when a single load has destroyed the old scene.
    static Event<const std::string&>& Unloaded();

    // These look at active objects only, in tree order. `Find` takes a name or a path that starts with one.
    static SceneObject* Find(std::string_view path);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    // The first component of a type on an object with the tag.
    template <class T>
    static T* FindWithTag(std::string_view tag) {
        T* found = nullptr;
        Top().Search(Inactive::Skip,
                     [&](const SceneObject& object) { return object.Tag() == tag && (found = object.Get<T>()); });
        return found;
    }
    template <class T>
    static T* FindOfType(Inactive inactive = Inactive::Skip) {
        return Top().GetInChildren<T>(inactive);
    }
    template <class T>
    static std::vector<T*> FindAllOfType(Inactive inactive = Inactive::Skip) {
        return Top().GetAllInChildren<T>(inactive);
    }

    // The unseen object whose children are the top-level objects of all loaded scenes.
    static SceneObject& Top();

private:
    friend class Engine;
    static void RunPendingLoads();
};

} // namespace Vyperon
