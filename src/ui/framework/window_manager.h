// The root of a scene's UI. It makes the scene's windows once the player is logged in, and opens them by id.
#pragma once

#include "engine/scene/template.h"
#include "ui/framework/window.h"

// Gives a manager the accessor `Name()` for the window of that name. Only a caller needs the view's header.
#define VY_WINDOW(Name)                                                                                                \
    template <class View = ::Vyperon::Name>                                                                            \
    View& Name() const {                                                                                               \
        return dynamic_cast<View&>(GetWindow(UITheme_EWindow::Name));                                                  \
    }

namespace Vyperon {

class WindowManager : public Component {
public:
    // The windows to make, back to front.
    std::vector<UITheme_EWindow> CanUseWindowPrefab;
    // Off, the windows come without a login, and gated ones neither fill themselves nor listen to events.
    bool Is_WaittingLogin = true;
    // Placed out of sight beside the manager.
    Template SpecialInit_ScrollView;
    VY_FIELDS(CanUseWindowPrefab, Is_WaittingLogin, SpecialInit_ScrollView)

    bool IsInit = false;
    Event<> OnInit;

    // The manager of any loaded scene that has this window, or null.
    static WindowManager* Holding(UITheme_EWindow window);

    // Before IsInit these are refused with a log line. A window that the manager lacks is logged as an error.
    void UseWindow(UITheme_EWindow window);
    void UnUseWindow(UITheme_EWindow window);

    // Null for a window that is not here; GetWindow throws instead.
    UITheme_Basic* FindWindow(UITheme_EWindow window) const;
    UITheme_Basic& GetWindow(UITheme_EWindow window) const;
    bool IsWindowOpen(UITheme_EWindow window) const;
    // Runs one of a window's commands as its button would. Nothing happens when the window is not here.
    void RunCommand(UITheme_EWindow window, std::string_view command, const UiValue& argument = {}) const;

    // A later sibling draws above an earlier one.
    void SetLastSibling(UITheme_EWindow window) const { GetWindow(window).Object().SetAsLastSibling(); }
    void RecoveryDefaultSibling(UITheme_EWindow window) const;

    // Destroys the manager's object with all windows, at once.
    void DestroyMe();

    void OnStart() override;

protected:
    struct Traits {
        // Opened by the base's Ready.
        UITheme_EWindow opens = UITheme_EWindow::None;
        // After a login that comes while the scene is up.
        bool waitsForBundles = false;
        bool keepsScreenOn = false;
        // With Is_WaittingLogin off.
        float delaySeconds = 1;
        // The windows are the object's children in the scene data.
        bool adoptsChildren = false;
    };

    explicit WindowManager(const Traits& traits) : traits_(traits) {}

    // The windows are made and hidden. The base raises OnInit and opens the default window.
    virtual void Ready();

private:
    void AfterLogin();
    void Init();
    void CreateWindow(UITheme_EWindow window);
    UITheme_Basic* Requested(UITheme_EWindow window) const;

    Traits traits_;
    std::map<UITheme_EWindow, Handle<UITheme_Basic>> CanUseWindow;
    std::map<UITheme_EWindow, int> DefaultSibling;
};

} // namespace Vyperon
