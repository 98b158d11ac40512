/*
 * Makes or adopts a scene's windows, hides them, and then opens, closes and commands them by id.
 * OnStart chooses when Init runs: at once, after a delay, or after the login and, where the traits
 * ask for it, the bundles. Init fills the maps that later lookups read, and sets IsInit before
 * Ready opens the default window. Requests to open or close are refused until then.
 */
#include "ui/framework/window_manager.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "foundation/bundles/downloader.h"
#include "ui/framework/ui_world.h"
#include "userserver/session/game_login.h"

namespace Vyperon {

namespace {

const Vec2 kOutOfSight(3000, 3000);

std::string Lacking(const WindowManager& manager, UITheme_EWindow window) {
    return fmt::format("{} has no window {}", manager.Object().Name(), EnumName(window));
}

} // namespace

// Looks for a window that exists, open or not. A manager that hasn't begun to make its windows
// holds none.
WindowManager* WindowManager::Holding(UITheme_EWindow window) {
    for (const SceneObject* object : Scenes::FindAllWithTag(UIWorld::kTag))
        if (auto* manager = object->Get<WindowManager>(); manager && manager->FindWindow(window))
            return manager;
    return nullptr;
}

void WindowManager::OnStart() {
    // Children already in the scene would otherwise be registered by Init alongside the windows
    // made there.
    if (!traits_.adoptsChildren)
        for (SceneObject* leftOver : Object().Children())
            leftOver->DestroyNow();
    if (SpecialInit_ScrollView)
        Instantiate(SpecialInit_ScrollView, Object().Parent()).GetOrAdd<Widget>().SetAnchoredPosition(kOutOfSight);

    // With the switch off, the default delay of 1 starts Init a second later and a delay of 0
    // starts it at once. With the switch on, an existing login starts it at once, and otherwise
    // the login event does.
    if (!Is_WaittingLogin && traits_.delaySeconds > 0)
        CallLater("Init", traits_.delaySeconds, &WindowManager::Init);
    else if (!Is_WaittingLogin || World::GameLogin()->IsLogin)
        Init();
    else
        World::GameLoginEvents()->OnLogin.Add(this, [this](const auto&...) { Guarded([this] { AfterLogin(); }); });
}

void WindowManager::AfterLogin() {
    const auto downloader = UIWorld::AssetBundleThemePreDownloader();
    // The flag is checked first, because a download that has already finished may not raise its
    // event again.
    if (traits_.waitsForBundles && !downloader->IsDownloaded)
        downloader->OnBundleDownloaded.Add(this, &WindowManager::Init);
    else
        Init();
}

void WindowManager::Init() {
    // Later logins come this way too.
    if (IsInit)
        return;
    // Guards each window separately, so that one without a registered view class need not stop the
    // others.
    for (const UITheme_EWindow window : CanUseWindowPrefab)
        Guarded([&] { CreateWindow(window); });
    // Adopted children enter the map here for the first time. The sibling index is taken before
    // anything can reorder the windows, since RecoveryDefaultSibling returns to it.
    for (SceneObject* child : Object().Children()) {
        if (auto* view = child->Get<UITheme_Basic>()) {
            CanUseWindow[view->Window()] = view;
            DefaultSibling[view->Window()] = child->SiblingIndex();
            child->SetActive(false);
        }
    }
    // Has to precede Ready, whose UseWindow would otherwise be refused and leave the default
    // window closed.
    IsInit = true;
    Ready();
    if (traits_.keepsScreenOn)
        Device::Current().KeepScreenOn();
}

void WindowManager::CreateWindow(UITheme_EWindow window) {
    const std::string name = EnumName(window);
    const ComponentRegistry::Entry* view = Engine::Current().Components().Find(name);
    if (!view)
        throw std::invalid_argument("no view class is registered as " + name);
    SceneObject& object = SceneObject::Create(name, &Object());
    object.Add(*view->type);
    // Known at once, so that a later window's first set-up can reach it.
    CanUseWindow[window] = object.Get<UITheme_Basic>();
}

void WindowManager::Ready() {
    // Listeners hear of the finished set-up before the default window opens.
    OnInit.Raise();
    if (traits_.opens != UITheme_EWindow::None)
        UseWindow(traits_.opens);
}

UITheme_Basic* WindowManager::Requested(UITheme_EWindow window) const {
    if (!IsInit) {
        Log::Debug("請等初始化完成在使用此功能。");
        return nullptr;
    }
    UITheme_Basic* view = FindWindow(window);
    // A manager that is being destroyed may well lack its windows, so that case isn't logged as an
    // error.
    if (!view && IsAlive())
        Log::Error("{}", Lacking(*this, window));
    return view;
}

void WindowManager::UseWindow(UITheme_EWindow window) {
    if (UITheme_Basic* view = Requested(window))
        view->Open();
}

void WindowManager::UnUseWindow(UITheme_EWindow window) {
    if (UITheme_Basic* view = Requested(window))
        view->Close();
}

UITheme_Basic* WindowManager::FindWindow(UITheme_EWindow window) const {
    const auto found = CanUseWindow.find(window);
    return found == CanUseWindow.end() ? nullptr : found->second.Get();
}

UITheme_Basic& WindowManager::GetWindow(UITheme_EWindow window) const {
    if (UITheme_Basic* view = FindWindow(window))
        return *view;
    throw std::out_of_range(Lacking(*this, window));
}

bool WindowManager::IsWindowOpen(UITheme_EWindow window) const {
    const UITheme_Basic* view = FindWindow(window);
    return view && view->IsOpen;
}

void WindowManager::RunCommand(UITheme_EWindow window, std::string_view command, const UiValue& argument) const {
    // Casts sideways: WindowView inherits DataContext beside UITheme_Basic. A missing window is a
    // null pointer, which the cast passes on as null.
    auto* context = dynamic_cast<DataContext*>(FindWindow(window));
    if (!context)
        Log::Debug("{}", Lacking(*this, window));
    else if (!context->TryCommand(command, argument))
        Log::Error("{} has no command {}", EnumName(window), command);
}

void WindowManager::RecoveryDefaultSibling(UITheme_EWindow window) const {
    // Undoes SetLastSibling: a window recorded at index 3 goes back to 3. An id without a window
    // throws.
    GetWindow(window).Object().SetSiblingIndex(DefaultSibling.at(window));
}

void WindowManager::DestroyMe() {
    CanUseWindowPrefab.clear();
    // Comes last, because this component goes with its object and no member may be touched
    // afterwards.
    Object().DestroyNow();
}

} // namespace Vyperon
