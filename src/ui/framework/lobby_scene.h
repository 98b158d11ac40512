// The lobby's window manager.
#pragma once

#include "ui/framework/window_manager.h"

namespace Vyperon {

class Common_Loading;
class Common_ShowMessage;
class LobbyCommon_Self;
class Lobby_ActivityBouns;
class Lobby_Announcement;
class Lobby_Backpack;
class Lobby_Bouns;
class Lobby_CatHouse;
class Lobby_CatHouseEvent;
class Lobby_ChangeName;
class Lobby_ChangeServer;
class Lobby_Community;
class Lobby_Leaderboard;
class Lobby_LumoraRoom;
class Lobby_Option;
class Lobby_PersonalInformation;
class Lobby_PriceRoom;
class Lobby_Report;
class Lobby_Self;
class Lobby_Shop;
class Lobby_Shop_Diamond;
class Lobby_Shop_Hero;
class Lobby_Shop_Prop;
class Lobby_Shop_Self;
class Lobby_System;
class Lobby_TaskGuidance;
class Lobby_Wanted;
class Lobby_WebNotice;

class UITheme_LobbyScene final : public WindowManager {
public:
    UITheme_LobbyScene() : WindowManager({}) {}

    // Opened in this order once the windows are made. A developer scene opens one window of the lobby alone this way.
    std::vector<UITheme_EWindow> OpensAtStart{UITheme_EWindow::Lobby_Self, UITheme_EWindow::LobbyCommon_Self};
    VY_FIELDS_WITH_BASE(WindowManager, OpensAtStart)

    VY_WINDOW(Lobby_Self)
    VY_WINDOW(Lobby_Report)
    VY_WINDOW(Lobby_Bouns)
    VY_WINDOW(Lobby_PriceRoom)
    VY_WINDOW(Lobby_Option)
    VY_WINDOW(Lobby_ChangeServer)
    VY_WINDOW(Lobby_CatHouse)
    VY_WINDOW(Lobby_CatHouseEvent)
    VY_WINDOW(Lobby_ActivityBouns)
    VY_WINDOW(LobbyCommon_Self)
    VY_WINDOW(Lobby_PersonalInformation)
    VY_WINDOW(Lobby_Backpack)
    VY_WINDOW(Lobby_Leaderboard)
    VY_WINDOW(Lobby_TaskGuidance)
    VY_WINDOW(Lobby_ChangeName)
    VY_WINDOW(Lobby_Shop)
    VY_WINDOW(Lobby_Shop_Self)
    VY_WINDOW(Lobby_Shop_Hero)
    VY_WINDOW(Lobby_Shop_Prop)
    VY_WINDOW(Lobby_Shop_Diamond)
    VY_WINDOW(Lobby_Announcement)
    VY_WINDOW(Lobby_Community)
    VY_WINDOW(Lobby_LumoraRoom)
    VY_WINDOW(Lobby_Wanted)
    VY_WINDOW(Lobby_WebNotice)
    VY_WINDOW(Lobby_System)
    // From the common layer.
    Vyperon::Common_Loading& Common_Loading() const;
    Vyperon::Common_ShowMessage& Common_ShowMessage() const;

    static void SetFirstSibling(SceneObject& target) { target.SetAsFirstSibling(); }
    // Puts B below A, or above it, and remembers where B was.
    void SwitchSibling(const SceneObject& targetA, SceneObject& targetB, bool isDown);
    void RecoverySwitchSibling(SceneObject& target, float delayTime);

private:
    void Ready() override;
    void OpenQueuedShop();
    void StartProcess();

    // Set while B is away from its place.
    std::optional<int> NowUseTargetB_SwitchSiblingIndex;
    Handle<SceneObject> NowRecoveryUI;
};

template <class Context>
using LobbyWindow = WindowView<Context, UITheme_LobbyScene>;

} // namespace Vyperon
