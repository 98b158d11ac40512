#include "ui/features/lobby_system.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "userserver/commands/reward_commands.h"

namespace Vyperon {

Lobby_System::Lobby_System() : LobbyDialog(UITheme_EWindow::Lobby_System) {
    AddCommand("UpCode", this, &Lobby_System::UpCode);
}

// The exchange blocks without the busy clock, as the window itself waits for it.
void Lobby_System::UpCode() {
    TGSReward redeem;
    redeem.GameSN = Code;
    bool isRedeemed = false;
    ECode refusal = ECode::Error;
    try {
        redeem.Request([&](const TGSReward::Result&) { isRedeemed = true; },
                       [&](ECode code, const std::string& message) {
                           refusal = code;
                           Log::Info("TGSReward: {} {}", EnumName(code), message);
                       });
    } catch (const TransportError& error) {
        Log::Warning("The user server did not answer: {}", error.what());
    }
    if (!isRedeemed)
        return OpenUpCodeMes(
            GetText(refusal == ECode::InputError_DuplicateUsing ? "Lobby_System_Used" : "Lobby_System_Wrong"));
    OpenUpCodeMes(GetText("Lobby_System_Unlocked"));
    Close();
}

void Lobby_System::OpenUpCodeMes(const std::string& text) {
    CommonTheme::ConfirmWindow(text);
}

void Lobby_WebNotice::OpenInit() {
    IsNotShowWebView = !CommonTheme::HasWebView();
    OpenWebView();
}

// A phone has no web view in this build either, so its browser shows the page; the window's board stays behind it.
void Lobby_WebNotice::OpenWebView() {
    if (!IsOpen || IsNotShowWebView)
        return;
    if (const std::string& url = Settings::Current().OfficialWebsiteUrl; !url.empty())
        Device::OpenUrl(url);
}

} // namespace Vyperon
