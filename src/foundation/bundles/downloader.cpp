/*
 * Fetches bundles through the DownloadManager and records finished ones in the AssetBundleTheme on
 * the same object. Both UseDownloadBundle overloads ask the theme what is open, then ReadyDownload
 * replaces the queue and starts a Download routine that polls the manager once a frame. Requests
 * share QueueBundleList and DownloadProgress, so a routine carries a pass number and stops once
 * currentPass_ has moved on. The pre-downloader narrows its list to what is missing and hands that
 * to the downloader on its own object.
 */
#include "foundation/bundles/downloader.h"

#include "engine/assets/download_manager.h"
#include "engine/core/log.h"

#include <fmt/format.h>

namespace Vyperon {
namespace {

std::vector<std::string> FileNames(const std::vector<EBunldeName>& bundles) {
    std::vector<std::string> files;
    std::ranges::transform(bundles, std::back_inserter(files), BundleFileName);
    return files;
}

void Report(const AssetBundleThemeDownloader::OnFailure& onFail, const std::string& reason) {
    if (onFail)
        onFail(reason);
    else
        Log::Warning("{}", reason);
}

} // namespace

AssetBundleThemeDownloader* AssetBundleThemeDownloader::Find() {
    return Scenes::FindWithTag<AssetBundleThemeDownloader>("UIWorld");
}

// An empty list answers false, so the list overload of UseDownloadBundle queues it instead of
// refusing it.
bool AssetBundleThemeDownloader::CheckCanUseBundleList(const std::vector<EBunldeName>& bundleList) const {
    return std::ranges::any_of(bundleList, [this](EBunldeName name) { return CheckCanUseBundleList(name); });
}

void AssetBundleThemeDownloader::UseDownloadBundle(EBunldeName bundleName, OnBundle onOK, OnFailure onFail) {
    if (!CheckCanUseBundleList(bundleName))
        ReadyDownload({bundleName}, {.Action_OK_ByBundle = std::move(onOK), .Action_Fail = std::move(onFail)});
    else if (onOK)
        onOK(bundleName, *Theme().CanUseBundle.at(bundleName));
    else
        Log::Debug("{} 素材包已下載完成。", EnumName(bundleName));
}

void AssetBundleThemeDownloader::UseDownloadBundle(const std::vector<EBunldeName>& bundleList, Action onOK,
                                                   OnFailure onFail) {
    if (CheckCanUseBundleList(bundleList))
        Report(onFail, fmt::format("[{}] 素材包清單已下載完成。", fmt::join(FileNames(bundleList), ", ")));
    else
        ReadyDownload(bundleList, {.Action_OK = std::move(onOK), .Action_Fail = std::move(onFail)});
}

void AssetBundleThemeDownloader::ReadyDownload(std::vector<EBunldeName> bundles, Callbacks callbacks) {
    if (IsUseDownloadURL)
        DownloadManager::Instance().SetRootAddress(DownloadURL);
    QueueBundleList = std::move(bundles);
    DownloadProgress = 0;
    // Raising the number retires a routine still running, which sees the mismatch at its next
    // check and ends there.
    StartRoutine(Download(++currentPass_, std::move(callbacks)));
}

// The callbacks live in the pass, so none outlives its request.
Routine AssetBundleThemeDownloader::Download(int pass, Callbacks callbacks) {
    DownloadManager& manager = DownloadManager::Instance();
    for (const std::string& file : FileNames(QueueBundleList)) {
        manager.StartDownload(file);
        Log::Debug("{}{}", file, manager.IsRequested(file) ? " 請求成功" : " 請求失敗");
    }

    do {
        DownloadProgress = manager.Progress(FileNames(QueueBundleList)) * 100;
        // Walks a copy, since Open erases from the queue and a callback may replace it through a
        // new request.
        for (const EBunldeName name : std::vector(QueueBundleList)) {
            const std::string file = BundleFileName(name);
            if (const std::string failure = manager.Failure(file); !failure.empty()) {
                // Cleared before reporting, so a request made inside Action_Fail keeps the queue
                // it sets. One failed bundle ends the whole request.
                QueueBundleList.clear();
                Report(callbacks.Action_Fail, file + ": " + failure);
                co_return;
            }
            const std::shared_ptr<AssetBundle> bundle = manager.Finished(file);
            if (!bundle)
                continue;
            Open(name, bundle);
            if (callbacks.Action_OK_ByBundle)
                callbacks.Action_OK_ByBundle(name, *bundle);
            Action_Success.Raise(name, *bundle);
            // A callback above may have started another request, and the rest of this copied list
            // belongs to the old one.
            if (pass != currentPass_)
                co_return;
        }
        co_await NextFrame();
    } while (pass == currentPass_ && !QueueBundleList.empty());

    // The loop also ends when a newer pass takes over, so the number is checked again before
    // success is reported.
    if (pass == currentPass_ && callbacks.Action_OK)
        callbacks.Action_OK();
}

void AssetBundleThemeDownloader::Open(EBunldeName name, std::shared_ptr<AssetBundle> bundle) {
    Log::Debug("{}.assetBundle 下載完成！", EnumName(name));
    Info = fmt::format("Download {}.assetBundle Success", EnumName(name));
    // Inserts only when the name is absent, so WriteToBundle runs just for a new entry.
    if (Theme().CanUseBundle.emplace(name, std::move(bundle)).second)
        Theme().WriteToBundle(name);
    std::erase(QueueBundleList, name);
}

// Without a theme on the object the whole list counts as missing. With one, Character and UI_Prop
// give just UI_Prop if Character is open.
std::vector<EBunldeName> AssetBundleThemePreDownloader::Missing() const {
    std::vector<EBunldeName> missing = AllDownloadBundleName;
    if (const auto* theme = Object().Get<AssetBundleTheme>())
        std::erase_if(missing, [theme](EBunldeName name) { return !theme->CheckCanDownloadBundle(name); });
    return missing;
}

// Passing Missing() rather than the full list matters, because the downloader refuses a list that
// holds even one open bundle.
void AssetBundleThemePreDownloader::DownloadBundle() {
    if (CheckIsHaveBundleNotDownloaded())
        Object().GetOrAdd<AssetBundleThemeDownloader>().UseDownloadBundle(
            Missing(), [self = Handle<AssetBundleThemePreDownloader>(this)] { self->BundleDownloaded(); },
            DownloadFail);
    else if (!IsDownloaded)
        BundleDownloaded();
}

void AssetBundleThemePreDownloader::BundleDownloaded() {
    OnBundleDownloaded.Raise();
    IsDownloaded = true;
}

void AssetBundleThemePreDownloader::DownloadFail(const std::string& error) {
    Log::Warning("Bundle 預先下載器 下載失敗！");
    Log::Warning("[錯誤內容] {}", error);
}

} // namespace Vyperon
