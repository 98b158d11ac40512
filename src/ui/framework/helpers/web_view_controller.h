// The frame around the game's official web page.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/data_context.h"
#include "engine/ui/widget.h"

namespace Vyperon {

// The desktop has no browser to embed: its web view shows the address and offers to open it outside the game.
class WebView final : public Component, public DataContext {
public:
    Property<std::string> Url{this, "Url"};

    WebView() { AddCommand("OpenOutside", this, &WebView::OpenOutside); }

    void Load(std::string url) { Url = std::move(url); }
    void OpenOutside();
};

class WebViewController final : public Component, public DataContext {
public:
    Handle<SceneObject> mWindow;
    Template mWebViewPrefab = "WebView";
    // The rectangle that the page fills.
    Handle<Widget> mWebViewImg;
    VY_FIELDS(mWindow, mWebViewPrefab, mWebViewImg)

    WebViewController();

    void OpenWebView();
    void CloseWebView();

private:
    Handle<SceneObject> mWebView;
};

} // namespace Vyperon
