// The window managers of all scenes but the lobby and the match.
#pragma once

#include "ui/framework/window_manager.h"

namespace Vyperon {

// Names are enough here because the managers only declare access to their windows. Code that works
// with a window must include that window's own header, as the match listener does for
// Common_Teach.
class Common_ChangeScene;
class Common_Fx;
class Common_GameDescription;
class Common_Loading;
class Common_Reward;
class Common_ShowMessage;
class Common_Teach;
class HeroShop_Equipment;
class HeroShop_HeroInfo;
class HeroShop_Self;
class Load_Self;
class Loading_Self;
class Lobby_EditName;
class Lobby_LumoraWattingRoom;
class Lobby_WattingRoom;
class RentalShop_Self;
class Server_Message;

// The windows that all scenes share. It outlives scene changes.
class UITheme_CommonScene final : public WindowManager {
public:
    // Only Common_Fx is named to open at start. The others wait for a request, as Common_Teach
    // does for ProcessTheme::UseTeach.
    UITheme_CommonScene() : WindowManager({.opens = UITheme_EWindow::Common_Fx}) {}

    VY_WINDOW(Common_Loading)
    VY_WINDOW(Common_ShowMessage)
    VY_WINDOW(Common_Reward)
    VY_WINDOW(Common_GameDescription)
    VY_WINDOW(Common_Teach)
    VY_WINDOW(Common_ChangeScene)
    VY_WINDOW(Common_Fx)
};

// The server messages, above all else. It outlives scene changes.
class UITheme_ServerScene final : public WindowManager {
public:
    // No window is named to open here, and the delay is set to zero explicitly, whereas managers
    // that omit it keep the default.
    UITheme_ServerScene() : WindowManager({.delaySeconds = 0, .adoptsChildren = true}) {}

    VY_WINDOW(Server_Message)

    static bool CheckNetwork();
};

class UITheme_LoadingScene final : public WindowManager {
public:
    // Designated initialisers must follow the order in which the options are declared, so an
    // option added here has to keep to that order or the code does not compile.
    UITheme_LoadingScene()
        : WindowManager({.opens = UITheme_EWindow::Loading_Self,
                         .waitsForBundles = true,
                         .keepsScreenOn = true,
                         .delaySeconds = 0}) {}

    VY_WINDOW(Loading_Self)
};

class UITheme_LoadScene final : public WindowManager {
public:
    UITheme_LoadScene() : WindowManager({.opens = UITheme_EWindow::Load_Self, .waitsForBundles = true}) {}

    VY_WINDOW(Load_Self)
};

class UITheme_TeachLobbyScene final : public WindowManager {
public:
    UITheme_TeachLobbyScene() : WindowManager({.opens = UITheme_EWindow::Lobby_EditName, .waitsForBundles = true}) {}

    VY_WINDOW(Lobby_EditName)
};

class UITheme_WaittingRoomScene final : public WindowManager {
public:
    // Names no opening window because the choice depends on UIWorld::JoinRoomType, which is read
    // in Ready. Naming one here as well would open it beside the chosen one.
    UITheme_WaittingRoomScene() : WindowManager({.waitsForBundles = true, .keepsScreenOn = true}) {}

    VY_WINDOW(Lobby_WattingRoom)
    VY_WINDOW(Lobby_LumoraWattingRoom)

private:
    void Ready() override;
};

class UITheme_HeroShopScene final : public WindowManager {
public:
    UITheme_HeroShopScene()
        : WindowManager({.opens = UITheme_EWindow::HeroShop_Self, .waitsForBundles = true, .keepsScreenOn = true}) {}

    VY_WINDOW(HeroShop_Self)
    VY_WINDOW(HeroShop_Equipment)
    VY_WINDOW(HeroShop_HeroInfo)
};

class UITheme_RentalShopScene final : public WindowManager {
public:
    UITheme_RentalShopScene() : WindowManager({.opens = UITheme_EWindow::RentalShop_Self, .waitsForBundles = true}) {}

    VY_WINDOW(RentalShop_Self)
};

// UITheme_ScenePreview::Manager has a case for each of these values. A new one needs its own case
// there, or the preview gets an empty handle. The hero shop has no value and so cannot be
// previewed.
VY_ENUM(UITheme_EScene, int, Loading, Lobby, WaittingRoom, Load, Common, TeachLobby, GamePlay, RentalShop, Server);

// A development aid that opens and closes one window on request.
class UITheme_ScenePreview final : public Component, public DataContext {
public:
    UITheme_EScene Scene{};
    UITheme_EWindow Window{};
    VY_FIELDS(Scene, Window)

    UITheme_ScenePreview();

    // The manager is looked up on each call and not kept, so the preview follows scene changes.
    // The scene chosen in Scene must have a live manager when either command runs.
    void OpenWindow() { Manager()->UseWindow(Window); }
    void CloseWindow() { Manager()->UnUseWindow(Window); }

private:
    Handle<WindowManager> Manager() const;
};

// Leads from a logo animation straight to the lobby.
class UITheme_LogoScene final : public Component, public DataContext {
public:
    // Registered by name, so the animation's side reaches ChangeScene through the data context;
    // renaming the string breaks that link without a compile error.
    UITheme_LogoScene() { AddCommand("ChangeScene", this, &UITheme_LogoScene::ChangeScene); }

    void ChangeScene();
};

} // namespace Vyperon
