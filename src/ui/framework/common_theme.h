// The small jobs and the vocabulary that the windows of every scene share. What needs no state is static.
#pragma once

#include "engine/core/big_int.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

class Common_Loading;
class Common_ShowMessage;
struct Buff;

class CommonTheme final : public Component {
public:
    VY_NESTED_ENUM(ECurrency, int, None, Diamond, Ruby);
    VY_NESTED_ENUM(ERank, int, First, Second, Third, Other);
    VY_NESTED_ENUM(EReceiveType, int, CantReceive, UnReceive, Received, NotThisTime);
    VY_NESTED_ENUM(ERequest, int, UnUse, Loading, OK, Fail);
    VY_NESTED_ENUM(EItem, int, Equip, Prop, Other);
    VY_NESTED_ENUM(EPlayer, int, Me, Other, Army, Enemy, NotJoin);
    VY_NESTED_ENUM(EDirection, int, Up, Down, Left, Right);
    VY_NESTED_ENUM(EColor, int, None, Blue, Red);
    VY_NESTED_ENUM(EPrice, int, Price01, Price02, Price03, Price04, Price05);
    VY_NESTED_ENUM(EStage, int, Stage01, Stage02, Stage03);
    VY_NESTED_ENUM(EEquip, int, Null, New, Locked, UnEquip, Equiped, OtherPeopleEquiped, Other);
    VY_NESTED_ENUM(EPerformance, int, Lock, UnUse, Change, Using);
    VY_NESTED_ENUM(EBind, int, None, Binding, UnBind);
    VY_NESTED_ENUM(EAnim, int, Open, Close);
    VY_NESTED_ENUM(ESelect, int, Preview, Selecting);
    VY_NESTED_ENUM(EAbility, int, LengthRank, SpeedRank, AgilityRank, AppetiteRank, CooldownRank);
    VY_NESTED_ENUM(EPicture, int, Picture, Skeletal);

    // 1050000 gives "1.05M"; numbers below a million stay as they are.
    static std::string DigitalComma(const BigInt& number);
    // 1500 gives "1K", 1999999 gives "1M".
    static std::string DigitalConversion(const BigInt& number);
    // 7 gives "007".
    static std::string DigitalZeroConversion(int number);
    static int GetDoubleInteger(double value);
    static double GetDoubleDecimal(double value) { return std::fmod(value, 1); }
    // "1st", "12th", "22nd".
    static std::string GetRankInfo(int rank);
    static ERank GetRank(int rank);
    static EItem GetTable_EquipOrProp(std::string_view id);
    static EReceiveType GetBuffReceiveStatus(const Buff& buff);
    static int GetBuffRemainingDay(const Buff& buff);

    static bool IsLobbyScene();
    static bool IsChinaServer();
    static bool IsStandard() { return UIWorld::JoinRoomType == UIWorld::EJoinRoomType::Standard; }
    static bool IsLumora() { return UIWorld::JoinRoomType == UIWorld::EJoinRoomType::Lumora; }
    // The two editors.
    static bool IsPcPlatform();
    // Each with the editor that stands in for it.
    static bool IsAndroidSeries();
    static bool IsIosSeries();

    // From the common layer.
    static Vyperon::Common_Loading& Common_Loading();
    static Vyperon::Common_ShowMessage& Common_ShowMessage();
    // The message box with one button, and with a yes and a no.
    static void ConfirmWindow(std::string_view info);
    static void AskWindow(std::string_view question, Action onConfirm);
    // Tells the player when the network is down.
    static bool CheckNetwork();
    // A server's name in the player's language, where the terms have one, else as the server sent it.
    static std::string ServerNameText(std::string_view name);

    // Offers the diamond shop, or the partner app for rubies.
    void CurrencyNotEnough(ECurrency currency, UITheme_EWindow backUI = UITheme_EWindow::None);
    void CurrencyNotEnough(int needAmount, ECurrency currency, UITheme_EWindow backUI = UITheme_EWindow::None);
    // Set right after asking for the diamond message without an amount; runs when the player confirms that one.
    Action Action_CurrencyNotEnoughConfirm;

    // These work from any scene. `backPreviousUI` is the window to come back to afterwards.
    static void OpenHeroShop(UITheme_EWindow backPreviousUI = UITheme_EWindow::None);
    static void OpenPropShop(UITheme_EWindow backPreviousUI = UITheme_EWindow::None);
    static void OpenDiamondShop(UITheme_EWindow backPreviousUI = UITheme_EWindow::None);
    // The room list of the kind of room last joined; just the lobby for a kind that has none.
    static void OpenPriceRoom(UITheme_EWindow backPreviousUI = UITheme_EWindow::None);
    static void UseLobbyWindow(UITheme_EWindow window);

    void NoRubyMoveToLumora();
    static bool IsAppInstalled(const std::string& bundleID);
    static void OpenLumoraApp();
    static void OpenDownloadLumoraURL();
    static std::string AndroidDownloadLumoraUrl();
    static std::string IOSDownloadLumoraUrl();
    // The game's own page in the platform's store, where it has one.
    static void OpenAppStore();
    // The phones' stores have a page of the game; the desktop has none.
    static bool HasAppStorePage();
    // Only the phones show web pages inside the game.
    static bool HasWebView();

private:
    void ShowShortage(ECurrency currency, std::optional<int> needAmount);
    static void OtherSceneProcess(UITheme_EWindow target, UITheme_EWindow backPreviousUI);
    static void OpenShopTab(std::string_view tab);
    static void HideClock();
};

} // namespace Vyperon
