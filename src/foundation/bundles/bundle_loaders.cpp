/*
 * Waits for bundle downloads run by the DownloadManager and reports how they ended.
 * SceneAssetManger logs the result, while AssetBundleLoader passes it to one of two callbacks.
 */
#include "foundation/bundles/bundle_loaders.h"

#include "engine/assets/download_manager.h"
#include "engine/core/log.h"

namespace Vyperon {

Routine SceneAssetManger::Load(EBunldeName bundleName) {
    const std::string name = EnumName(bundleName), file = BundleFileName(bundleName);
    Log::Info("嘗試與 [{}] Bundle 連線", name);
    co_await DownloadManager::Instance().WaitDownload(file);
    if (DownloadManager::Instance().Finished(file))
        Log::Info("[{}] Bundle 加載成功!!", name);
    else
        Log::Warning("[{}] Bundle 加載失敗!!", name);
}

// Does nothing unless the download has finished, so one still under way is not forgotten.
void SceneAssetManger::UseUnLoadBundle(EBunldeName bundleName) {
    const std::string file = BundleFileName(bundleName);
    if (!DownloadManager::Instance().Finished(file))
        return;
    DownloadManager::Instance().Forget(file);
    Log::Info("[{}] Bundle 釋放成功!!", EnumName(bundleName));
}

Routine AssetBundleLoader::Await(OnBundle ok, OnFailure fail) {
    DownloadManager& manager = DownloadManager::Instance();
    manager.StartDownload(BundleName);
    // The wait ends at this time or when the bundle is there, whichever comes first. Finished is
    // asked again afterwards, so a bundle that arrives in the last frame still counts.
    const double deadline = Time::Now() + CheckDownloadingTime;
    while (!manager.Finished(BundleName) && Time::Now() < deadline)
        co_await NextFrame();

    Object().DestroyAfter(DestroyTime);
    if (const auto bundle = manager.Finished(BundleName))
        ok(*bundle);
    else
        fail("Download AssetBundle fail.(Request timeout)");
}

} // namespace Vyperon
