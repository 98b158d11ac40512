// Loading by name, shared by meshes, textures, shaders and materials.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/json.h"

#include <functional>
#include <map>

namespace Vyperon {

namespace AssetCache {
// Each kind of asset adds the way to forget its loaded ones that nothing else holds; it returns how many it forgot.
void AddKind(std::function<std::size_t()> forgetUnused);
// Forgets every loaded asset that nothing else holds, also those that only forgotten ones held. One that is asked for
// again loads afresh. Returns how many were forgotten.
std::size_t UnloadUnused();
} // namespace AssetCache

// Each name is loaded once and kept until nothing else holds it and the unused assets are unloaded.
template <class T, class Load>
std::shared_ptr<T> LoadOnce(std::string_view name, Load&& load) {
    static std::map<std::string, std::shared_ptr<T>, std::less<>> loaded;
    [[maybe_unused]] static const bool isKindAdded =
        (AssetCache::AddKind(
             [] { return std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }); }),
         true);
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    std::shared_ptr<T> asset = load();
    if (asset)
        loaded.emplace(name, asset);
    return asset;
}

// Reads a field that names an asset; null and "" name none.
template <class T>
void ReadAssetName(const JsonReader& reader, std::shared_ptr<T>& asset) {
    try {
        const auto name = reader.As<std::string>();
        asset = name.empty() ? nullptr : T::Get(name);
    } catch (const AssetError& error) {
        reader.Fail(error.what());
    }
}

} // namespace Vyperon
