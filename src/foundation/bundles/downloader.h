// Downloads bundles and registers each with the AssetBundleTheme on the same object.
#pragma once

#include "foundation/bundles/asset_bundle_theme.h"

namespace Vyperon {

// Serves one request at a time: a new one ends the one before it without a word. A request ends in one of its two
// callbacks, once.
class AssetBundleThemeDownloader final : public Component {
public:
    using OnBundle = std::function<void(EBunldeName, const AssetBundle&)>;
    using OnFailure = std::function<void(const std::string& reason)>;

    // Overrides the address that the login gave, for development.
    bool IsUseDownloadURL = false;
    std::string DownloadURL;
    VY_FIELDS(IsUseDownloadURL, DownloadURL)

    std::vector<EBunldeName> QueueBundleList;
    // Percent of the bytes of the bundles still queued.
    float DownloadProgress = 0;
    // About the bundle that finished last.
    std::string Info;
    Event<EBunldeName, const AssetBundle&> Action_Success;

    // The one on the object tagged "UIWorld", or null.
    static AssetBundleThemeDownloader* Find();

    // Answers at once for a bundle that is open.
    void UseDownloadBundle(EBunldeName bundleName, OnBundle onOK = {}, OnFailure onFail = {});
    // Refused as a whole when one of the bundles is open.
    void UseDownloadBundle(const std::vector<EBunldeName>& bundleList, Action onOK = {}, OnFailure onFail = {});

    // Whether the bundle, or any of the list, is open.
    bool CheckCanUseBundleList(EBunldeName bundleName) const { return !Theme().CheckCanDownloadBundle(bundleName); }
    bool CheckCanUseBundleList(const std::vector<EBunldeName>& bundleList) const;

private:
    struct Callbacks {
        OnBundle Action_OK_ByBundle;
        Action Action_OK;
        OnFailure Action_Fail;
    };

    AssetBundleTheme& Theme() const { return Object().GetOrAdd<AssetBundleTheme>(); }
    void ReadyDownload(std::vector<EBunldeName> bundles, Callbacks callbacks);
    Routine Download(int pass, Callbacks callbacks);
    void Open(EBunldeName name, std::shared_ptr<AssetBundle> bundle);

    int currentPass_ = 0;
};

// Fetches its list after the login; the scenes' window managers wait for it.
class AssetBundleThemePreDownloader final : public Component {
public:
    std::vector<EBunldeName> AllDownloadBundleName;
    VY_FIELDS(AllDownloadBundleName)

    bool IsDownloaded = false;
    Event<> OnBundleDownloaded;

    // The login calls this. With nothing to fetch it announces at once, and only the first time.
    void DownloadBundle();
    bool CheckIsHaveBundleNotDownloaded() const { return !Missing().empty(); }
    void BundleDownloaded();
    static void DownloadFail(const std::string& error);

private:
    std::vector<EBunldeName> Missing() const;
};

} // namespace Vyperon
