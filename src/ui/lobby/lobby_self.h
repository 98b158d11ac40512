// The lobby's main window: three play modes behind one start button, the buttons of the other features with their
// badges, and (in lobby_self_binding.cpp) the binding of the account to the partner app or to Facebook.
#pragma once

#include "ui/lobby/lobby_support.h"
#include "userserver/commands/agent_records.h"

namespace Vyperon {

class Tween;

// The character of one play mode: asleep, cheering as it is picked and idling from then on, or locked.
class Lobby_Self_SkeletalPos final : public Component {
public:
    enum class EType { Selecting, UnSelect, UnLock };

    Handle<SceneObject> Obj_UnSelect, Obj_UnLock, Obj_ActivaingAnim;
    Handle<CanvasGroup> Obj_IdleAnim, Fx_Idle;
    bool CanUse = true;
    VY_FIELDS(Obj_UnSelect, Obj_UnLock, Obj_ActivaingAnim, Obj_IdleAnim, Fx_Idle, CanUse)

    void Show(EType type);

private:
    void Idle();

    Handle<Tween> fade_;
};

struct Lobby_Self_Context : DataContext {
    Property<ELogin> LoginType{this, "LoginType"};
    Property<std::string> EventInfo{this, "EventInfo"};
    Property<std::string> EventTimeString{this, "EventTimeString"};
    Property<std::string> GameNameArena{this, "GameNameArena"};
    Property<std::string> GameNameSiege{this, "GameNameSiege"};
    Property<std::string> GameNameLumora{this, "GameNameLumora"};
    // The play mode: 0 standard, 1 raid, 2 partner rooms.
    Property<int> NowUseMoveButtonIndex{this, "NowUseMoveButtonIndex"};
    Property<bool> IsHaveBouns{this, "IsHaveBouns"};
    Property<bool> IsBindingLumora{this, "IsBindingLumora"};
    Property<bool> IsBindingFacebook{this, "IsBindingFacebook"};
    // The partner rooms want a binding that this platform cannot make.
    Property<bool> IsLumoraLocked{this, "IsLumoraLocked"};
    Property<bool> IsHaveUnreadAccouncement{this, "IsHaveUnreadAccouncement"};
    Property<bool> IsHaveNewHeroOrSkin{this, "IsHaveNewHeroOrSkin"};
    // The menu is folded out.
    Property<bool> CanUseOption{this, "CanUseOption"};
    Property<bool> CanUseEvent{this, "CanUseEvent", true}, CanUseProp{this, "CanUseProp", true},
        CanUseSkinRoom{this, "CanUseSkinRoom", true}, CanUseCommunity{this, "CanUseCommunity", true},
        CanUseLeaderboard{this, "CanUseLeaderboard", true}, CanUseTrain{this, "CanUseTrain", true},
        CanUseGameDescription{this, "CanUseGameDescription", true}, CanUseReport{this, "CanUseReport", true},
        CanUseStore{this, "CanUseStore", true};
    // The notices are web pages, which only the phones show.
    Property<bool> CanUseWebNotice{this, "CanUseWebNotice"};
};

class Lobby_Self final : public LobbyWindow<Lobby_Self_Context> {
public:
    Lobby_Self();

    // Starts the selected mode.
    void StartGame();
    void Standard();
    void Raid();
    void Lumora();
    void Train();
    void DebugOffLine();
    void SkinRoom();
    void GameDescription();
    // The layout's buttons name the lobby window that they open.
    void UseWindow(UITheme_EWindow window);
    void SetCanUseOption() { CanUseOption = !CanUseOption; }

    // Starts the lobby's tutorial, if it is still due on this device.
    void StartTeach(bool needDelay);

    void UpdateBounsInfo();
    void UpdateIsHaveNewHeroOrSkin();
    void UpdateIsHaveUnreadAccouncement();
    void UpdateIsBindingLumora();

    // Each asks first, and ends in a new login.
    void BindingLumora();
    void UnbindLumora();
    void BindingFacebook();
    void FBLogout();
    void OpenLumoraApp();

    void OnFocus(bool hasFocus) override;

private:
    void AddAction() override;
    void OpenInit() override;
    void UpdateGameName();
    void ShowModeCharacters();
    void CheckNeedOpenUI();
    static bool NeedsLumoraBinding();

    // Hands over to the partner app; ClientBindingLumora follows when the player comes back.
    void LumoraBinding();
    void ClientBindingLumora();
    void SendUnbindLumora();
    void FBLogin();
    void SendBindingFacebook(const std::string& userId);
    void SendUnbindFacebook();
    void OnLogin();
    void UpdateAccount();
    void TellProfile(std::string_view command) const;

    bool UsingTrain = false;
    bool IsUsingLumoraBinding = false;
    // What a login means for each binding.
    CommonTheme::EBind BindState_Lumora{}, BindState_Fackbook{};
};

} // namespace Vyperon
