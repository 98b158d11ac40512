#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/services.h"
#include "network/gameserver/lobby.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/lobby/lobby_common_self.h"
#include "ui/lobby/lobby_self.h"
#include "userserver/commands/binding_commands.h"
#include "userserver/session/game_login.h"
#include "userserver/session/run_command.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {

namespace {

using EBind = CommonTheme::EBind;

constexpr float kDownloadPageDelaySeconds = 1;
// The partner platform needs a moment to tell the user server.
constexpr float kPartnerDelaySeconds = 3;

std::string BindQuestion(const char* term) {
    return GetText(term) + "\n" + GetText("Message_045");
}

std::string UnbindQuestion(const char* term) {
    return GetText(term) + "\n(" + GetText("Message_031") + ")";
}

void ConfirmThen(const char* term, Action next) {
    CommonTheme::ConfirmWindow(GetText(term));
    CommonTheme::Common_ShowMessage().ActionConfrim = std::move(next);
}

// Gives the result, or shows the failure's term. A reply that reports success can still be one to refuse.
template <class Request, class Accept>
std::optional<typename Request::Result> Send(const Request& request, const char* failureTerm, Accept isAccepted) {
    std::optional<typename Request::Result> accepted;
    RunCommand(
        request,
        [&](const typename Request::Result& result) {
            if (isAccepted(result))
                accepted = result;
            else
                Log::Error("The server did not confirm the change of the binding.");
        },
        [](ECode code, const std::string& message) { Log::Error("{}: {}", EnumName(code), message); });
    if (!accepted)
        CommonTheme::ConfirmWindow(GetText(failureTerm));
    return accepted;
}

void RegisterAndLogIn() {
    LobbyClient().Register();
    World::GameLogin()->Execute();
}

} // namespace

void Lobby_Self::BindingLumora() {
    BindState_Lumora = EBind::Binding;
    if (Device::Platform() == RuntimePlatform::Android) {
        if (CommonTheme::IsAppInstalled(Settings::Current().LumoraPackage))
            CommonTheme::AskWindow(BindQuestion("Message_036"), WhileAlive(this, [this] { LumoraBinding(); }));
        else
            CommonTheme::AskWindow(BindQuestion("Message_042"), CommonTheme::OpenDownloadLumoraURL);
    } else if (CommonTheme::IsIosSeries() || CommonTheme::IsPcPlatform()) {
        // Here there is no asking whether the app is installed, so its download page follows in any case.
        Common_ShowMessage& box = CommonTheme::Common_ShowMessage();
        box.ConfirmWindow(BindQuestion("Message_036"));
        box.ButtonType = Common_ShowMessage::EButtonType::TwoButton;
        box.ButtonLeftName = GetText("Common_ShowMessage_002");
        box.ButtonRightName = GetText("Common_ShowMessage_005");
        box.ActionConfrim_ButtonRight = WhileAlive(this, [this] {
            LumoraBinding();
            CallLater("DownloadLumora", kDownloadPageDelaySeconds, CommonTheme::OpenDownloadLumoraURL);
        });
    }
}

void Lobby_Self::LumoraBinding() {
    IsUsingLumoraBinding = true;
    const Settings& settings = Settings::Current();
    const std::string link =
        fmt::format("{}?appid={}&key={}&pkg={}", settings.LumoraLoginUrl, PercentEncode(settings.LumoraAppId),
                    PercentEncode(Account::Current().Info.Name), Device::kPackageId);
    if (!Device::Current().LaunchAppWithLink(settings.LumoraPackage, link))
        Device::OpenUrl(settings.LumoraFallbackUrl);
}

void Lobby_Self::OpenLumoraApp() {
    if (!Device::Current().LaunchApp(Settings::Current().LumoraPackage))
        CommonTheme::ConfirmWindow(GetText("Message_041"));
}

void Lobby_Self::OnFocus(bool hasFocus) {
    if (!hasFocus || !std::exchange(IsUsingLumoraBinding, false))
        return;
    UseBusyClock(true);
    CallLater("ClientBindingLumora", kPartnerDelaySeconds, &Lobby_Self::ClientBindingLumora);
}

void Lobby_Self::ClientBindingLumora() {
    Vyperon::ClientBindingLumora request;
    request.DeviceID = Account::Current().Info.Name;
    const auto result =
        Send(request, "Message_030", [](const auto& reply) { return reply.IsOK && !reply.OpenID.empty(); });
    if (!result)
        return;
    UserCredential::AllUnBind();
    UserCredential::BindingLumora(result->OpenID);
    RegisterAndLogIn();
    CommonTheme::ConfirmWindow(GetText("Message_029"));
    UpdateIsBindingLumora();
    TellProfile("ClientBindingLumoraOK");
}

void Lobby_Self::UnbindLumora() {
    CommonTheme::AskWindow(UnbindQuestion("Message_043"), WhileAlive(this, [this] { SendUnbindLumora(); }));
}

void Lobby_Self::SendUnbindLumora() {
    ClientUnbindLumora request;
    request.DeviceID = UserCredential::DeviceID();
    request.OpenID = UserCredential::LumoraOpenID();
    if (!Send(request, "Message_037", [](const auto& reply) { return reply.IsOK; }))
        return;
    UserCredential::AllUnBind();
    UpdateIsBindingLumora();
    ConfirmThen("Message_052", WhileAlive(this, [this] {
                    BindState_Lumora = EBind::UnBind;
                    RegisterAndLogIn();
                }));
}

void Lobby_Self::BindingFacebook() {
    BindState_Fackbook = EBind::Binding;
    CommonTheme::AskWindow(BindQuestion("Message_057"), WhileAlive(this, [this] { FBLogin(); }));
}

void Lobby_Self::FBLogin() {
    Device::Current().Facebook().LogIn({"public_profile", "email"},
                                       [self = Handle<Lobby_Self>(this)](const std::string& userId) {
                                           if (self)
                                               self->SendBindingFacebook(userId);
                                       });
}

void Lobby_Self::SendBindingFacebook(const std::string& userId) {
    if (userId.empty())
        return CommonTheme::ConfirmWindow(GetText("Message_059"));
    ClientBindingFB request;
    request.DeviceID = UserCredential::DeviceID();
    request.FBToken.UserId = userId;
    const auto result = Send(request, "Message_059", [](const auto& reply) { return !reply.FBUserID.empty(); });
    if (!result)
        return;
    UserCredential::AllUnBind();
    UserCredential::BindingFacebook(result->FBUserID);
    // Either way the account may be another one after the login, which is what this state stands for.
    BindState_Fackbook = EBind::UnBind;
    World::GameLogin()->Execute();
}

void Lobby_Self::FBLogout() {
    CommonTheme::AskWindow(UnbindQuestion("Message_060"), WhileAlive(this, [this] { SendUnbindFacebook(); }));
}

void Lobby_Self::SendUnbindFacebook() {
    Device::Current().Facebook().LogOut();
    ClientUnbindFB request;
    request.DeviceID = UserCredential::DeviceID();
    request.FBUserID = UserCredential::FBUserID();
    if (!Send(request, "Message_062", [](const auto&) { return true; }))
        return;
    UserCredential::AllUnBind();
    IsBindingFacebook = UserCredential::IsBindingFacebook();
    ConfirmThen("Message_061", WhileAlive(this, [this] {
                    TellProfile("ClientBindingOrLoginOutFacebookOK");
                    BindState_Fackbook = EBind::UnBind;
                    RegisterAndLogIn();
                }));
}

void Lobby_Self::OnLogin() {
    const bool mayBeAnotherAccount = BindState_Lumora == EBind::UnBind || BindState_Fackbook == EBind::UnBind;
    if (mayBeAnotherAccount && Account::Current().Info.ChangeNameTicket > 0)
        return UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Opening);
    if (BindState_Lumora != EBind::None) {
        UpdateAccount();
        TellProfile("ClientBindingLumoraOK");
    }
    if (BindState_Fackbook == EBind::UnBind)
        ConfirmThen("Message_058", WhileAlive(this, [this] {
                        UpdateAccount();
                        TellProfile("ClientBindingOrLoginOutFacebookOK");
                    }));
}

void Lobby_Self::UpdateAccount() {
    LobbyClient().Register();
    UpdateIsBindingLumora();
    Model().LobbyCommon_Self().UpdateInfo();
}

void Lobby_Self::TellProfile(std::string_view command) const {
    Model().RunCommand(UITheme_EWindow::Lobby_PersonalInformation, command);
}

} // namespace Vyperon
