// The registry of open bundles, and the look-up of assets by name.
#pragma once

#include "engine/assets/bundle.h"
#include "engine/scene/template.h"
#include "foundation/bundles/bundle_name.h"

#include <set>

namespace Vyperon {

class AudioClip;
class Material;

// Sits on the object tagged "UIWorld", beside its downloader.
class AssetBundleTheme final : public Component {
public:
    using EBunldeName = Vyperon::EBunldeName;

    std::map<EBunldeName, std::shared_ptr<AssetBundle>> CanUseBundle;

    bool CheckCanDownloadBundle(EBunldeName bundleName) const { return !CanUseBundle.contains(bundleName); }
    // Registers the assets of an open bundle, of the kinds that it is meant to hold. Of two bundles' assets with one
    // name the first stays.
    void WriteToBundle(EBunldeName bundleName);
    // Closes every open bundle and takes its assets out of the look-up; a bundle can then be opened again.
    void UnloadAll();

    // A registered asset, else the one that ships with the program, else nothing. A sprite is known by its name.
    static std::string GetSprite(std::string_view name);
    static Template GetSceneObject(std::string_view name);
    static std::shared_ptr<Material> GetMaterial(std::string_view name);
    static std::shared_ptr<AudioClip> GetAudioClip(std::string_view name);

    void OnDestroyed() override;

private:
    // Pairs of kind and name.
    std::set<std::pair<std::string_view, std::string>> registered_;
    std::vector<std::shared_ptr<AssetSource>> mounted_;
};

// Only marks its object for the UI locator.
class AssetBundleThemeEvents final : public Component {};

} // namespace Vyperon
