/*
 * Opens the official page in a web view inside a frame, and removes the view again on closing.
 */
#include "ui/framework/helpers/web_view_controller.h"

#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "ui/framework/helpers/layout_controls.h"

namespace Vyperon {

void WebView::OpenOutside() {
    Device::OpenUrl(Url);
}

WebViewController::WebViewController() {
    AddCommand("OpenWebView", this, &WebViewController::OpenWebView);
    AddCommand("CloseWebView", this, &WebViewController::CloseWebView);
}

void WebViewController::OpenWebView() {
    if (!mWindow || !mWebViewImg || !mWebViewPrefab)
        return SkipForLackOf(*this, "a frame, a rectangle or a web view");
    mWindow->SetActive(true);
    // A view that is still open is reused and loads the page again.
    if (!mWebView)
        mWebView = &Instantiate(mWebViewPrefab, &mWebViewImg->Object());
    std::string site = Settings::Current().OfficialWebsiteUrl;
    // Keeps the joined address from getting a double slash; an empty setting passes the test
    // unharmed.
    if (site.ends_with('/'))
        site.pop_back();
    mWebView->GetOrAdd<WebView>().Load(site + "/tw");
}

void WebViewController::CloseWebView() {
    if (mWindow)
        mWindow->SetActive(false);
    // The handle is not reset here: the next opening relies on it reading as empty once its object
    // is gone.
    if (mWebView)
        mWebView->DestroyNow();
}

} // namespace Vyperon
