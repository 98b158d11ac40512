/*
 * Registers the files of open bundles as assets and answers look-ups by name. WriteToBundle picks
 * a bundle's files by kind, drops names already taken and mounts the rest as one source. UnloadAll
 * undoes this for all bundles together.
 */
#include "foundation/bundles/asset_bundle_theme.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/render/material.h"

namespace Vyperon {
namespace {

struct AssetKind {
    std::string_view folder;
    // How the log calls it.
    std::string_view noun;
};
constexpr AssetKind kSprites{"art", "圖片"};
constexpr AssetKind kTemplates{"templates", "物件"};
constexpr AssetKind kModels{"models", "模型"};
constexpr AssetKind kMaterials{"materials", "材質球"};
constexpr AssetKind kClips{"sounds", "音效"};

std::vector<AssetKind> KindsIn(EBunldeName bundle) {
    if (bundle == EBunldeName::Character)
        return {kSprites, kTemplates, kModels, kMaterials};
    if (bundle == EBunldeName::AudioClip)
        return {kClips};
    // Relies on the order of the enum: UI_SnakeAvatar and whatever follows it hold sprites only,
    // so the place of a new enumerator matters.
    if (bundle >= EBunldeName::UI_SnakeAvatar)
        return {kSprites};
    return {};
}

// The files of a bundle that were registered.
struct Selection final : AssetSource {
    std::vector<std::string> Paths() const override { return paths; }
    std::string Read(const std::string& path) const override { return bundle->Read(path); }

    // Shared, so the bundle lives as long as its mounted source does.
    std::shared_ptr<AssetBundle> bundle;
    std::vector<std::string> paths;
};

} // namespace

void AssetBundleTheme::WriteToBundle(EBunldeName bundleName) {
    const auto selection = std::make_shared<Selection>();
    // at() throws if the bundle was not put into CanUseBundle beforehand.
    selection->bundle = CanUseBundle.at(bundleName);
    for (const AssetKind& kind : KindsIn(bundleName)) {
        for (const std::string& path : selection->bundle->Paths()) {
            if (path.substr(0, path.find('/')) != kind.folder)
                continue;
            // "art/menu/Logo.png" has the kind "art" and the name "Logo". Folders in between do
            // not count, so equal file names in two of them clash.
            const std::string name = std::filesystem::path(path).stem();
            // The key includes the kind, so a sprite and a material may share a name. The stored
            // folder view stays valid because it points to a string literal.
            if (registered_.emplace(kind.folder, name).second)
                selection->paths.push_back(path);
            else
                Log::Warning("重複命名！ 已經有 [{}] {}，無法寫入。", name, kind.noun);
        }
    }
    Assets::Mount(mounted_.emplace_back(selection));
}

// The sources are unmounted while mounted_ still lists them. Clearing registered_ frees the names
// for the next WriteToBundle.
void AssetBundleTheme::UnloadAll() {
    for (const auto& source : mounted_)
        Assets::Unmount(source);
    mounted_.clear();
    registered_.clear();
    CanUseBundle.clear();
}

void AssetBundleTheme::OnDestroyed() {
    UnloadAll();
}

std::string AssetBundleTheme::GetSprite(std::string_view name) {
    if (Assets::Find(kSprites.folder, name))
        return std::string(name);
    Log::Warning("找不到 [{}] 這張圖片。", name);
    return {};
}

// Gives no warning, unlike the other look-ups, since callers also use it to probe for optional
// body variants.
Template AssetBundleTheme::GetSceneObject(std::string_view name) {
    const Template found{std::string(name)};
    return found.Exists() ? found : Template();
}

std::shared_ptr<Material> AssetBundleTheme::GetMaterial(std::string_view name) {
    if (Assets::Find(kMaterials.folder, name))
        return Material::Get(name);
    Log::Warning("找不到 [{}] 這顆材質球。", name);
    return nullptr;
}

std::shared_ptr<AudioClip> AssetBundleTheme::GetAudioClip(std::string_view name) {
    auto clip = AudioClip::Find(name);
    if (!clip)
        Log::Warning("找不到 [{}] 這款音效。", name);
    return clip;
}

} // namespace Vyperon
