#include "ui/lobby/lobby_self.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "network/gameserver/game_process.h"
#include "ui/features/lobby_bouns.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/process_theme.h"
#include "ui/framework/record_page_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/server_message.h"
#include "ui/lobby/connected_user.h"
#include "ui/lobby/lobby_price_room.h"
#include "userserver/account/account_rules.h"
#include "userserver/session/game_login.h"
#include "userserver/session/save_theme.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {

namespace {

enum Mode { kStandardMode, kRaidMode, kPartnerMode, kModeCount };

constexpr float kTeachDelaySeconds = 1.2f;
constexpr float kGlowSeconds = 0.5f;

SkeletalGraphic& Restart(const SceneObject& character) {
    const Handle<SkeletalGraphic> graphic = character.Get<SkeletalGraphic>();
    graphic->Initialize();
    return *graphic;
}

} // namespace

void Lobby_Self_SkeletalPos::Show(EType type) {
    if (!CanUse)
        type = EType::UnLock;
    Tweens::Kill(fade_);
    if (Fx_Idle)
        Fx_Idle->SetAlpha(0);
    Obj_IdleAnim->SetAlpha(0);
    Obj_IdleAnim->Object().SetActive(false);
    Obj_UnSelect->SetActive(type == EType::UnSelect);
    if (Obj_UnLock)
        Obj_UnLock->SetActive(type == EType::UnLock);
    Obj_ActivaingAnim->SetActive(type == EType::Selecting);
    if (type == EType::Selecting)
        Restart(*Obj_ActivaingAnim).OnComplete.Add(this, &Lobby_Self_SkeletalPos::Idle);
}

void Lobby_Self_SkeletalPos::Idle() {
    Obj_ActivaingAnim->SetActive(false);
    Obj_IdleAnim->Object().SetActive(true);
    Obj_IdleAnim->SetAlpha(1);
    Restart(Obj_IdleAnim->Object());
    if (CanvasGroup* glow = Fx_Idle)
        fade_ = Tweens::To(
            glow, [glow] { return glow->Alpha(); }, [glow](float alpha) { glow->SetAlpha(alpha); }, 1, kGlowSeconds);
}

Lobby_Self::Lobby_Self() : WindowView(UITheme_EWindow::Lobby_Self) {
    AddCommand("StartGame", this, &Lobby_Self::StartGame);
    AddCommand("Standard", this, &Lobby_Self::Standard);
    AddCommand("Lumora", this, &Lobby_Self::Lumora);
    AddCommand("Train", this, &Lobby_Self::Train);
    AddCommand("DebugOffLine", this, &Lobby_Self::DebugOffLine);
    AddCommand("SkinRoom", this, &Lobby_Self::SkinRoom);
    AddCommand("GameDescription", this, &Lobby_Self::GameDescription);
    AddCommand("UseWindow", this, &Lobby_Self::UseWindow);
    AddCommand("SetCanUseOption", this, &Lobby_Self::SetCanUseOption);
}

void Lobby_Self::AddAction() {
    NowUseMoveButtonIndex.OnChanged.Add(this, &Lobby_Self::ShowModeCharacters);
    if (const auto events = World::GameLoginEvents())
        events->OnLogin.Add(this, [this](const LoginResult&) { OnLogin(); });
}

void Lobby_Self::OpenInit() {
    // A server that cannot be reached must not keep the lobby from opening.
    Guarded(GameProcess::RefreshCurrencies);
    UIWorld::RecordPageTheme()->RecordPage(RecordPageTheme::Page::Lobby);
    LoginType = World::GameLogin()->AgentServer;
    CanUseOption = false;
    CanUseWebNotice = CommonTheme::HasWebView();
    EventInfo = "";
    EventTimeString = "2.6~2.18";
    UpdateBounsInfo();
    UpdateIsBindingLumora();
    UpdateIsHaveNewHeroOrSkin();
    UpdateIsHaveUnreadAccouncement();
    UpdateGameName();
    ShowModeCharacters();
    CheckNeedOpenUI();
}

void Lobby_Self::UpdateGameName() {
    GameNameArena = GetText("Lobby_Self_001");
    GameNameSiege = GetText("Lobby_Self_002");
    GameNameLumora = GetText("Lobby_Self_025");
}

void Lobby_Self::ShowModeCharacters() {
    using enum Lobby_Self_SkeletalPos::EType;
    for (int mode = 0; mode < kModeCount; ++mode) {
        auto& character = Marked<Lobby_Self_SkeletalPos>(fmt::format("Mode{}", mode));
        character.CanUse = mode != kPartnerMode || !IsLumoraLocked;
        character.Show(mode == NowUseMoveButtonIndex ? Selecting : UnSelect);
    }
}

void Lobby_Self::CheckNeedOpenUI() {
    std::vector<UITheme_EWindow>& queue = UIWorld::NextOpenUI;
    const UITheme_EWindow head = queue.empty() ? UITheme_EWindow::None : queue.front();
    if (head != UITheme_EWindow::Lobby_PriceRoom && head != UITheme_EWindow::Lobby_LumoraRoom)
        return;
    queue.erase(queue.begin());
    UseBusyClock(false);
    head == UITheme_EWindow::Lobby_PriceRoom ? Standard() : Lumora();
}

void Lobby_Self::StartGame() {
    if (!IsOpen)
        return;
    if (!UITheme_ServerScene::CheckNetwork())
        UIWorld::UITheme_ServerScene()->Server_Message().UseNotConnect();
    else if (NowUseMoveButtonIndex == kStandardMode)
        Standard();
    else if (NowUseMoveButtonIndex == kRaidMode)
        Raid();
    else if (NowUseMoveButtonIndex == kPartnerMode)
        Lumora();
}

void Lobby_Self::Standard() {
    if (!IsOpen)
        return;
    UIWorld::RecordPageTheme()->RecordPage(RecordPageTheme::Page::Lobby_StartButton);
    UIWorld::JoinRoomType = UIWorld::EJoinRoomType::Standard;
    if (LobbyClient().IsCanStartGame())
        UIWorld::UITheme_ConnectedUser()->RequestRoomList(Model().Lobby_PriceRoom().NowRequestPriceIndex, true);
    else
        UIWorld::UITheme_ConnectedUser()->StartConnect();
}

void Lobby_Self::Raid() {
    if (IsOpen)
        UIWorld::UITheme_ConnectedUser()->JoinRaid();
}

bool Lobby_Self::NeedsLumoraBinding() {
    return World::GameLogin()->AgentServer == ELogin::Taiwan && !CommonTheme::IsPcPlatform() &&
           !UserCredential::IsBindingLumora();
}

void Lobby_Self::Lumora() {
    if (NeedsLumoraBinding())
        BindingLumora();
    else
        Model().UseWindow(UITheme_EWindow::Lobby_LumoraRoom);
}

void Lobby_Self::Train() {
    if (!IsOpen || std::exchange(UsingTrain, true))
        return;
    UIWorld::IsEventTime = false;
    UIWorld::JoinRoomType = UIWorld::EJoinRoomType::Train;
    UIWorld::UITheme_CommonScene()->Common_ChangeScene().ChangeScene(EBunldeName::GamePlay_H_M201, true);
}

void Lobby_Self::DebugOffLine() {
    if (!IsOpen)
        return;
    UIWorld::JoinRoomType = UIWorld::EJoinRoomType::DebugOffLine;
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::GamePlay_H_M201);
}

void Lobby_Self::SkinRoom() {
    if (!IsOpen)
        return;
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_HeroShop);
}

void Lobby_Self::GameDescription() {
    if (IsOpen)
        UIWorld::UITheme_CommonScene()->UseWindow(UITheme_EWindow::Common_GameDescription);
}

void Lobby_Self::UseWindow(UITheme_EWindow window) {
    if (IsOpen || window == UITheme_EWindow::Lobby_TaskGuidance)
        OpenFeature(window);
}

void Lobby_Self::StartTeach(bool needDelay) {
    if (!SaveTheme::TakeTip(SaveTheme::NeedUse_Lobby_Teach01))
        return;
    const auto useTeach = [this] {
        // The tips lead through the standard rooms, whichever mode the player was looking at.
        NowUseMoveButtonIndex = kStandardMode;
        ProcessTheme::UseTeach("Lobby_001", Common_Teach::TeachGroup::Lobby01);
    };
    needDelay ? RestartInvoke("UseTeach", kTeachDelaySeconds, useTeach) : useTeach();
}

void Lobby_Self::UpdateBounsInfo() {
    IsHaveBouns = Lobby_Bouns::GetIsHaveBouns();
}

void Lobby_Self::UpdateIsHaveNewHeroOrSkin() {
    const AccountSkin& skins = Account::Current().Snake.Skin;
    IsHaveNewHeroOrSkin = !std::ranges::all_of(
        skins.IDs, [&](const std::string& id) { return AccountSkinExtension::IsAlreadyEquiped(skins, id); });
}

void Lobby_Self::UpdateIsHaveUnreadAccouncement() {
    IsHaveUnreadAccouncement = SaveTheme::IsReadDragonBoatFestivalAnnouncement().empty();
}

void Lobby_Self::UpdateIsBindingLumora() {
    IsBindingLumora = CommonTheme::IsPcPlatform() || UserCredential::IsBindingLumora();
    IsLumoraLocked = NeedsLumoraBinding() && !CommonTheme::IsAndroidSeries() && !CommonTheme::IsIosSeries();
}

} // namespace Vyperon
