/*
 * Formats numbers, classifies ranks, ids and buffs, and routes the player to message boxes, shops,
 * room lists and store pages. The shop and room methods open their window directly in the lobby;
 * from another scene OtherSceneProcess queues it in UIWorld::NextOpenUI, raises the loading clock
 * and moves to the lobby. The clock stays up until HideClock runs, which the lobby branches do
 * before they open a window. A currency shortage asks first and goes on to the diamond shop or the
 * partner app when the player agrees.
 */
#include "ui/framework/common_theme.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "foundation/text/term_store.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/lobby_scene.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_show_message.h"
#include "userserver/account/account.h"

namespace Vyperon {

using LocalizationLgg::GetText;

namespace {

constexpr float kDownloadPageDelaySeconds = 1;

struct Magnitude {
    std::size_t zeros;
    const char* suffix;
};
// Must run from the largest to the smallest, as DigitalComma takes the first entry that fits; with
// "M" first, a 1 with twelve zeros would read "1000000M".
constexpr Magnitude kMagnitudes[] = {{36, "TTT"}, {30, "TTM"}, {24, "TT"}, {18, "TM"}, {12, "MM"}, {6, "M"}};

} // namespace

// Works on the decimal digits, so size is no limit. The two digits after the whole part are cut,
// not rounded: 1999999 gives "1.99M", 1500000 gives "1.50M" and 1000000 gives "1M". Negative
// numbers come back unshortened.
std::string CommonTheme::DigitalComma(const BigInt& number) {
    const std::string& digits = number.ToString();
    for (const auto& [zeros, suffix] : kMagnitudes) {
        if (number < 0 || digits.size() <= zeros)
            continue;
        const std::string whole = digits.substr(0, digits.size() - zeros);
        const std::string hundredths = digits.substr(whole.size(), 2);
        return whole + (hundredths == "00" ? "" : "." + hundredths) + suffix;
    }
    return digits;
}

// The division drops the remainder. From a million millions on, the quotient gets a suffix of its
// own: 2500000000000 becomes 2500000, then "2.50M", then "2.50MM". Negative numbers stay plain.
std::string CommonTheme::DigitalConversion(const BigInt& number) {
    if (number >= 1'000'000)
        return DigitalComma(number / 1'000'000) + "M";
    return number >= 1000 ? DigitalComma(number / 1000) + "K" : number.ToString();
}

std::string CommonTheme::DigitalZeroConversion(int number) {
    // The largest int is treated as a mark for a value that did not fit, not as a number to show.
    if (number == std::numeric_limits<int>::max())
        return "Out of Int Range.";
    return (number < 10 ? "00" : number < 100 ? "0" : "") + std::to_string(number);
}

// Cuts toward zero, so -2.7 gives -2 and GetDoubleDecimal gives the matching -0.7.
int CommonTheme::GetDoubleInteger(double value) {
    return Math::RoundToInt(std::trunc(value));
}

std::string CommonTheme::GetRankInfo(int rank) {
    // Only the medal places take their own suffix; every other place, 21 and 22 included, reads "th".
    return std::to_string(rank) + (rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th");
}

CommonTheme::ERank CommonTheme::GetRank(int rank) {
    // The cast relies on First, Second and Third standing in this order at the start of ERank.
    return rank >= 1 && rank <= 3 ? static_cast<ERank>(rank - 1) : ERank::Other;
}

CommonTheme::EItem CommonTheme::GetTable_EquipOrProp(std::string_view id) {
    // "EQ" has to be tested before 'E', since an equipment id begins with 'E' too and would pass
    // as a prop.
    return id.starts_with("EQ") ? EItem::Equip : id.starts_with('E') ? EItem::Prop : EItem::Other;
}

// The end is checked first, so an expired buff cannot look claimable. Received here means that the
// next claim time is still ahead; a time equal to now can be claimed.
CommonTheme::EReceiveType CommonTheme::GetBuffReceiveStatus(const Buff& buff) {
    const DateTime now = DateTime::UtcNow();
    if (buff.EndTime < now)
        return EReceiveType::CantReceive;
    return buff.NextCanGetTime <= now ? EReceiveType::UnReceive : EReceiveType::Received;
}

int CommonTheme::GetBuffRemainingDay(const Buff& buff) {
    // Whole days only: 36 hours left give 1, and anything under a day gives 0.
    return (buff.EndTime - DateTime::UtcNow()).Days();
}

bool CommonTheme::IsLobbyScene() {
    return LoadSceneTheme::IsLobbyScene();
}

bool CommonTheme::IsChinaServer() {
    return Contains(UIWorld::ServerArea, "China");
}

bool CommonTheme::IsPcPlatform() {
    return Device::Platform() == RuntimePlatform::WindowsEditor || Device::Platform() == RuntimePlatform::MacEditor;
}

bool CommonTheme::IsAndroidSeries() {
    return Device::Platform() == RuntimePlatform::Android || Device::Platform() == RuntimePlatform::WindowsEditor;
}

bool CommonTheme::IsIosSeries() {
    return Device::Platform() == RuntimePlatform::IPhone || Device::Platform() == RuntimePlatform::MacEditor;
}

Common_Loading& CommonTheme::Common_Loading() {
    return UIWorld::UITheme_CommonScene()->Common_Loading();
}

Common_ShowMessage& CommonTheme::Common_ShowMessage() {
    return UIWorld::UITheme_CommonScene()->Common_ShowMessage();
}

void CommonTheme::ConfirmWindow(std::string_view info) {
    Common_ShowMessage().ConfirmWindow(info);
}

// The box is shared with other messages, so buttons, text and action are set anew for each
// question.
void CommonTheme::AskWindow(std::string_view question, Action onConfirm) {
    auto& box = Common_ShowMessage();
    box.Open();
    box.ButtonType = Common_ShowMessage::EButtonType::ConfirmAndCancel;
    box.SetMessage(question);
    box.ActionConfrim = std::move(onConfirm);
}

bool CommonTheme::CheckNetwork() {
    const bool isReachable = Device::Current().IsNetworkReachable();
    if (!isReachable)
        ConfirmWindow(GetText("Message_055"));
    return isReachable;
}

std::string CommonTheme::ServerNameText(std::string_view name) {
    // Terms carry no spaces: a server called "Asia East" is looked up as "ServerName_AsiaEast".
    const std::string term = "ServerName_" + ReplaceAll(name, " ", "");
    return TermStore::HasTranslation(term) ? GetText(term) : std::string(name);
}

void CommonTheme::CurrencyNotEnough(ECurrency currency, UITheme_EWindow) {
    ShowShortage(currency, std::nullopt);
}

void CommonTheme::CurrencyNotEnough(int needAmount, ECurrency currency, UITheme_EWindow) {
    ShowShortage(currency, needAmount);
}

void CommonTheme::ShowShortage(ECurrency currency, std::optional<int> needAmount) {
    // Drops the action of an earlier question that was never confirmed. This is why a caller must
    // set its own after this call, not before.
    Action_CurrencyNotEnoughConfirm = {};
    const auto text = [&](const char* headline, const char* unit) {
        // With an amount, a second line names how much is needed and its unit; without one, only
        // the headline shows.
        const std::string need =
            needAmount ? fmt::format("\n{}{}{}", GetText("CommonTheme_006"), *needAmount, GetText(unit)) : "";
        return GetText(headline) + need;
    };

    if (currency == ECurrency::Diamond) {
        AskWindow(text("CommonTheme_001", "CommonTheme_007"), [self = Handle<CommonTheme>(this), needAmount] {
            // The action is read at the moment of confirming, because the caller sets it after the
            // box is already open. It is emptied before it runs, so it cannot run twice; if an
            // amount was given it is discarded unrun.
            if (const Action pending = std::exchange(self->Action_CurrencyNotEnoughConfirm, {}); pending && !needAmount)
                pending();
            OpenDiamondShop();
        });
    } else if (currency == ECurrency::Ruby) {
        auto& box = Common_ShowMessage();
        box.Open();
        box.ButtonType = Common_ShowMessage::EButtonType::TwoButton;
        box.SetMessage(text("CommonTheme_002", "CommonTheme_008"));
        box.ButtonLeftName = GetText("CommonTheme_003");
        box.ButtonRightName = GetText("CommonTheme_004");
        // The left button only has its action cleared, so that one from an earlier message cannot
        // fire.
        box.ActionConfrim_ButtonLeft = {};
        box.ActionConfrim_ButtonRight = [self = Handle<CommonTheme>(this)] { self->NoRubyMoveToLumora(); };
    }
}

void CommonTheme::OpenHeroShop(UITheme_EWindow backPreviousUI) {
    if (!IsLobbyScene())
        return OtherSceneProcess(UITheme_EWindow::Lobby_Shop_Hero, backPreviousUI);
    HideClock();
    UseLobbyWindow(UITheme_EWindow::Lobby_Shop);
}

void CommonTheme::OpenPropShop(UITheme_EWindow backPreviousUI) {
    if (!IsLobbyScene())
        return OtherSceneProcess(UITheme_EWindow::Lobby_Shop_Prop, backPreviousUI);
    OpenShopTab("Prop");
}

void CommonTheme::OpenDiamondShop(UITheme_EWindow backPreviousUI) {
    if (!IsLobbyScene())
        return OtherSceneProcess(UITheme_EWindow::Lobby_Shop_Diamond, backPreviousUI);
    // If the diamond shop is already showing, it is left as it is.
    if (!UIWorld::UITheme_LobbyScene()->IsWindowOpen(UITheme_EWindow::Lobby_Shop_Diamond))
        OpenShopTab("Diamond");
}

void CommonTheme::OpenShopTab(std::string_view tab) {
    HideClock();
    UIWorld::UITheme_LobbyScene()->RunCommand(UITheme_EWindow::Lobby_Shop, "UseTagWindow", tab);
}

// For a kind of room without a list, the call does nothing in the lobby and only moves there from
// another scene.
void CommonTheme::OpenPriceRoom(UITheme_EWindow backPreviousUI) {
    const UITheme_EWindow list = IsStandard() ? UITheme_EWindow::Lobby_PriceRoom
                                 : IsLumora() ? UITheme_EWindow::Lobby_LumoraRoom
                                              : UITheme_EWindow::None;
    if (!IsLobbyScene()) {
        OtherSceneProcess(list, backPreviousUI);
    } else if (list != UITheme_EWindow::None) {
        HideClock();
        UseLobbyWindow(list);
    }
}

void CommonTheme::UseLobbyWindow(UITheme_EWindow window) {
    UIWorld::UITheme_LobbyScene()->UseWindow(window);
}

void CommonTheme::OtherSceneProcess(UITheme_EWindow target, UITheme_EWindow backPreviousUI) {
    // A window queued by an earlier request must not open along with this one. The target goes in
    // before the window to come back to, and the scene moves only once the queue is complete.
    UIWorld::NextOpenUI.clear();
    // It is the target that takes the clock away again, so without one there is no clock.
    if (target != UITheme_EWindow::None) {
        Common_Loading().UseClock(true);
        UIWorld::NextOpenUI.push_back(target);
        if (backPreviousUI != UITheme_EWindow::None)
            UIWorld::NextOpenUI.push_back(backPreviousUI);
    }
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

void CommonTheme::HideClock() {
    if (Common_Loading().IsShowClock)
        Common_Loading().UseClock(false);
}

// Only Android is asked whether the app is installed, and goes either to the app or to the
// download page. The iPhone and the editors skip that question, and the download page follows
// after a short delay.
void CommonTheme::NoRubyMoveToLumora() {
    if (Device::Platform() == RuntimePlatform::Android) {
        IsAppInstalled(Settings::Current().LumoraPackage) ? OpenLumoraApp() : OpenDownloadLumoraURL();
    } else if (IsIosSeries() || IsPcPlatform()) {
        OpenLumoraApp();
        CallLater("DownloadLumora", kDownloadPageDelaySeconds, OpenDownloadLumoraURL);
    }
}

bool CommonTheme::IsAppInstalled(const std::string& bundleID) {
    try {
        // A failed query counts as not installed, which sends the player to the download page.
        return Device::Current().IsAppInstalled(bundleID);
    } catch (const std::exception& error) {
        Log::Debug("exception{}", error.what());
        return false;
    }
}

void CommonTheme::OpenLumoraApp() {
    // The fallback address opens only when the launch reports failure; off Android neither is
    // tried.
    if (Device::Platform() == RuntimePlatform::Android &&
        !Device::Current().LaunchApp(Settings::Current().LumoraPackage))
        Device::OpenUrl(Settings::Current().LumoraFallbackUrl);
}

std::string CommonTheme::AndroidDownloadLumoraUrl() {
    return IsChinaServer() ? Settings::Current().LumoraWebsiteUrl : Settings::Current().LumoraGooglePlayUrl;
}

std::string CommonTheme::IOSDownloadLumoraUrl() {
    return Settings::Current().LumoraAppStoreUrl;
}

void CommonTheme::OpenDownloadLumoraURL() {
    // The Windows editor gets the Android address and the Mac editor the iOS one.
    if (IsAndroidSeries() || IsIosSeries())
        Device::OpenUrl(IsAndroidSeries() ? AndroidDownloadLumoraUrl() : IOSDownloadLumoraUrl());
}

bool CommonTheme::HasWebView() {
    // Compares the platforms directly, because IsAndroidSeries and IsIosSeries would let the
    // editors in.
    return Device::Platform() == RuntimePlatform::Android || Device::Platform() == RuntimePlatform::IPhone;
}

bool CommonTheme::HasAppStorePage() {
    return IsAndroidSeries() || IsIosSeries();
}

void CommonTheme::OpenAppStore() {
    if (HasAppStorePage())
        Device::OpenUrl(IsAndroidSeries() ? Settings::Current().GooglePlayUrl : Settings::Current().AppStoreUrl);
}

} // namespace Vyperon
