// Components that ask the download manager for single bundles directly, without registering them.
#pragma once

#include "engine/assets/bundle.h"
#include "foundation/bundles/bundle_name.h"
#include "foundation/singleton.h"

namespace Vyperon {

class SceneAssetManger final : public SceneSingleton<SceneAssetManger> {
public:
    void UseLoadBundle(EBunldeName bundleName) { StartRoutine(Load(bundleName)); }
    static void UseUnLoadBundle(EBunldeName bundleName);

private:
    static Routine Load(EBunldeName bundleName);
};

// Lets a control load or unload one bundle.
class SceneAssetMangerUser final : public Component {
public:
    EBunldeName Name{};
    VY_FIELDS(Name)

    void UseLoadBundle() const { SceneAssetManger::Inst->UseLoadBundle(Name); }
    void UseUnLoadBundle() const { SceneAssetManger::UseUnLoadBundle(Name); }
};

// Waits a short while for the design bundle, answers once, and later destroys its object.
class AssetBundleLoader final : public Component {
public:
    static constexpr const char* BundleName = "SystemDesign.assetBundle";
    static constexpr float CheckDownloadingTime = 5;
    static constexpr float DestroyTime = 5;

    using OnBundle = std::function<void(const AssetBundle&)>;
    using OnFailure = std::function<void(const std::string& reason)>;

    void Run(OnBundle ok, OnFailure fail) { StartRoutine(Await(std::move(ok), std::move(fail))); }

private:
    Routine Await(OnBundle ok, OnFailure fail);
};

} // namespace Vyperon
