// Loading by name, shared by meshes, textures, shaders and materials.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/json.h"

#include <map>

namespace Vyperon {

// Each name is loaded once and kept for the run.
template <class T, class Load>
std::shared_ptr<T> LoadOnce(std::string_view name, Load&& load) {
    static std::map<std::string, std::shared_ptr<T>, std::less<>> loaded;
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
