#include "ui/features/lobby_personal_information.h"

#include "foundation/tables/tables.h"
#include "ui/features/lobby_community.h"
#include "ui/features/lobby_wanted.h"
#include "ui/features/social_support.h"
#include "ui/framework/helpers/info_window.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/lobby/lobby_self.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/session/run_command.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {

namespace {

using ETag = Lobby_PersonalInformation_Context::ETag;

constexpr std::array kTags{ETag::Basic, ETag::Binding, ETag::WinsRecord};
constexpr std::array kModes{EAchievement::StandardLv, EAchievement::LumoraLv};

} // namespace

void Lobby_PersonalInformation_Tag_Context::Init(ETag type) {
    Type = type;
    static constexpr const char* kNames[] = {"Lobby_PersonalInformation_002", "Lobby_PersonalInformation_003",
                                             "Lobby_PersonalInformation_024"};
    Name = GetText(kNames[static_cast<int>(type)]);
    IsUsing = false;
}

std::string Lobby_PersonalInformation_AchievementLv_Context::GetName(EAchievement type) {
    switch (type) {
    case EAchievement::StandardLv:
        return GetText("Lobby_PersonalInformation_014");
    case EAchievement::LumoraLv:
        return GetText("Lobby_PersonalInformation_015");
    }
    return "";
}

void Lobby_PersonalInformation_AchievementLv_Context::Init(EAchievement type) {
    const AccountPrestige& prestige = Account::Current().Prestige;
    InitOtherPlayer(type, type == EAchievement::StandardLv ? prestige.StandardLv.Lv
                          : type == EAchievement::LumoraLv ? prestige.LumoraLv.Lv
                                                           : 0);
}

void Lobby_PersonalInformation_AchievementLv_Context::InitOtherPlayer(EAchievement type, int lv) {
    Type = type;
    Name = GetName(type);
    Lv = std::to_string(lv);
    ExpPer = 0;
}

void Lobby_PersonalInformation_PropLv_Context::Init(const SnakeData& snakeData) {
    InitOtherPlayer(snakeData.DefaultSkinID, snakeData.Lv);
}

void Lobby_PersonalInformation_PropLv_Context::InitOtherPlayer(const std::string& id, int lv) {
    ID = id;
    Lv = std::to_string(lv);
    Icon = FaceOf(id);
}

void Lobby_PersonalInformation_WinsRecord_Context::Init(const WinRecord& winRecord) {
    RoomType = winRecord.RoomType;
    RankType = CommonTheme::GetRank(winRecord.Rank);
    Rank = winRecord.Rank;
    // "{ordinal}" is the English form, "{number}" the plain one that other languages wrap in their own words.
    RankInfo = ReplaceAll(
        ReplaceAll(GetText("Lobby_PersonalInformation_Place"), "{ordinal}", CommonTheme::GetRankInfo(winRecord.Rank)),
        "{number}", std::to_string(winRecord.Rank));
    Time = TimeAgo(winRecord.ResultTime);
    Avatar = FaceOf(winRecord.SkinID);
    Amount = CommonTheme::DigitalComma(winRecord.FinalResource);
    MapIcon = winRecord.RoomType == ERoomType::Lumora ? "UA00401" : "UA00400";
}

Lobby_PersonalInformation::Lobby_PersonalInformation() : LobbyDialog(UITheme_EWindow::Lobby_PersonalInformation) {
    AddCommand("TagBasic", this, &Lobby_PersonalInformation::TagBasic);
    AddCommand("TagBinding", this, &Lobby_PersonalInformation::TagBinding);
    AddCommand("BuyDiamond", this, &Lobby_PersonalInformation::BuyDiamond);
    AddCommand("BuyRuby", this, &Lobby_PersonalInformation::BuyRuby);
    AddCommand("Binding", this, &Lobby_PersonalInformation::Binding);
    AddCommand("Unbind", this, &Lobby_PersonalInformation::Binding);
    AddCommand("CloseBindingWindow", this, &Lobby_PersonalInformation::CloseBindingWindow);
    AddCommand("ChangeName", this, &Lobby_PersonalInformation::ChangeName);
    AddCommand("BindingWechat", this, &Lobby_PersonalInformation::BindingWechat);
    AddCommand("UnbindWechat", this, &Lobby_PersonalInformation::UnbindWechat);
    AddCommand("BindingLumora", this, &Lobby_PersonalInformation::BindingLumora);
    AddCommand("UnbindLumora", this, &Lobby_PersonalInformation::UnbindLumora);
    AddCommand("FBLogin", this, &Lobby_PersonalInformation::BindingFacebook);
    AddCommand("FBLogout", this, &Lobby_PersonalInformation::FBLogout);
    AddCommand("ShowWanted", this, &Lobby_PersonalInformation::ShowWanted);
    AddCommand("DoAttention", this, &Lobby_PersonalInformation::DoAttention);
    AddCommand("StopAttention", this, &Lobby_PersonalInformation::StopAttention);
    AddCommand("ClientBindingLumoraOK", this, &Lobby_PersonalInformation::ClientBindingLumoraOK);
    AddCommand("ClientBindingOrLoginOutFacebookOK", this,
               &Lobby_PersonalInformation::ClientBindingOrLoginOutFacebookOK);
}

void Lobby_PersonalInformation::AddAction() {
    if (const auto events = World::GameSystemEvents()) {
        events->OnDiamondChange.Add(this, &Lobby_PersonalInformation::onDiamondChange);
        events->OnRubyChange.Add(this, &Lobby_PersonalInformation::onRubyChange);
    }
}

void Lobby_PersonalInformation::OpenInit() {
    if (!isShowingOther_)
        PlayerMeData();
    Model().SetLastSibling(Window());
    IsShowTag = false;
    IsShowTag = true;
}

void Lobby_PersonalInformation::Close() {
    if (!IsOpen)
        return;
    LobbyDialog::Close();
    isShowingOther_ = false;
}

void Lobby_PersonalInformation::ShowOtherPlayerData(const PlayerData& playerData) {
    isShowingOther_ = true;
    Tag = ETag::Basic;
    if (!IsOpen)
        Open();
    OtherPlayerData(playerData);
}

void Lobby_PersonalInformation::ClientBindingLumoraOK() {
    if (!IsOpen)
        return;
    IsBindingLumora = UserCredential::IsBindingLumora();
    Close();
}

void Lobby_PersonalInformation::ClientBindingOrLoginOutFacebookOK() {
    if (!IsOpen)
        return;
    IsBindingFacebook = UserCredential::IsBindingFacebook();
    Close();
}

void Lobby_PersonalInformation::PlayerMeData() {
    const Account& account = Account::Current();
    Avatar = FaceOf(account.Snake.Skin.EquipID);
    Name = account.Info.Name;
    Diamond = CommonTheme::DigitalComma(account.Info.Diamond_BigInt);
    Ruby = CommonTheme::DigitalComma(account.Info.Ruby);
    ChangeNamePrice = std::to_string(UserServer::Table.Const.ChangePlayerNameDiamond());
    Prestige = CommonTheme::DigitalComma(account.Prestige.Prestige);
    FollowNums = CommonTheme::DigitalComma(account.Prestige.Follow.FollowNums);
    FollowerNums = CommonTheme::DigitalComma(account.Prestige.Follower.FollowerNums);
    DownlineNums = CommonTheme::DigitalComma(0);
    WantedNums = CommonTheme::DigitalComma(0);
    SetIsPlayerMe(true);

    IsShowBindingWindow = false;
    IsBindingWechat = false;
    IsBindingLumora = UserCredential::IsBindingLumora();
    IsBindingFacebook = UserCredential::IsBindingFacebook();
    CanUseBinding = true;
    CanUseWechatBinding = false;
    CanUseLumoraBinding = true;

    CreateTag();
    UseTag(0);

    ItemAchievementLv.Resize(std::ssize(kModes));
    for (int index = 0; index < std::ssize(kModes); ++index)
        ItemAchievementLv[index].Init(kModes[index]);

    std::vector<SnakeData> heroes;
    std::ranges::copy_if(account.Snake.Skin.SnakeData, std::back_inserter(heroes),
                         [](const SnakeData& hero) { return !hero.DefaultSkinID.empty() && hero.Lv > 0; });
    std::ranges::stable_sort(heroes, std::greater(), &SnakeData::Lv);
    heroes.resize(std::min<std::size_t>(heroes.size(), kMostHeroesShown));
    ItemPropLv.Resize(std::ssize(heroes));
    for (int index = 0; index < std::ssize(heroes); ++index)
        ItemPropLv[index].Init(heroes[index]);

    Marked<UIInfoWindowUser>("InfoUser_Diamond").Context =
        GetText("Message_066") + ": " + account.Info.Diamond_BigInt.ToString();
    Marked<UIInfoWindowUser>("InfoUser_Ruby").Context =
        GetText("Message_067") + ": " + std::to_string(account.Info.Ruby);
}

void Lobby_PersonalInformation::OtherPlayerData(const PlayerData& playerData) {
    Avatar = FaceOf(playerData.Avatar);
    Name = playerData.Name;
    Diamond = CommonTheme::DigitalComma(playerData.Diamond_BigInt);
    Ruby = CommonTheme::DigitalComma(playerData.Ruby);
    Prestige = CommonTheme::DigitalComma(playerData.Prestige);
    FollowNums = CommonTheme::DigitalComma(playerData.FollowNums);
    FollowerNums = CommonTheme::DigitalComma(playerData.FollowerNums);
    DownlineNums = CommonTheme::DigitalComma(playerData.DownlineNums);
    WantedNums = CommonTheme::DigitalComma(playerData.WantedNums);
    SetIsPlayerMe(playerData.Name == Account::Current().Info.Name);

    ItemAchievementLv.Resize(static_cast<int>(playerData.AchievementList.size()));
    for (int index = 0; const auto& [mode, lv] : playerData.AchievementList)
        ItemAchievementLv[index++].InitOtherPlayer(mode, lv);
    ItemPropLv.Resize(static_cast<int>(playerData.HeroList.size()));
    for (int index = 0; const auto& [id, lv] : playerData.HeroList)
        ItemPropLv[index++].InitOtherPlayer(id, lv);
    IsAttention = IsFollowing(playerData.Name);
}

bool Lobby_PersonalInformation::IsFollowing(const std::string& name) {
    return std::ranges::any_of(
        Account::Current().InteractionEvent.InteractionEvents, [&](const InteractionEvents& event) {
            return event.Name == name &&
                   (event.Event == EEventStatus::IFollowWho || event.Event == EEventStatus::MutualFollow);
        });
}

void Lobby_PersonalInformation::CreateTag() {
    ItemTag.Resize(std::ssize(kTags));
    for (int index = 0; index < std::ssize(kTags); ++index) {
        ItemTag[index].Init(kTags[index]);
        ItemTag[index].UseTag = [this, index] { UseTag(index); };
    }
}

void Lobby_PersonalInformation::UseTag(int index) {
    if (!IsOpen || index < 0 || index >= ItemTag.Count())
        return;
    Tag = *ChooseTag(NowUseTag, ItemTag, index).Type;
    if (Tag == ETag::WinsRecord)
        InitWinsRecordList();
}

// A record that cannot be read leaves the rows that were shown.
void Lobby_PersonalInformation::InitWinsRecordList() {
    RunCommand(
        QueryWinRecords(),
        [this](const QueryWinRecords::Result& result) {
            ItemWinsRecordList.Resize(std::ssize(result.WinRecords));
            for (int index = 0; index < std::ssize(result.WinRecords); ++index)
                ItemWinsRecordList[index].Init(result.WinRecords[index]);
            IsHaveWinsRecordList = !result.WinRecords.empty();
        },
        [](ECode code, const std::string& message) {
            LogRequestFail("QueryWinRecords", code, message);
            CommonTheme::ConfirmWindow(message);
        });
}

void Lobby_PersonalInformation::DoAttention() {
    if (!CanActOnOther())
        return;
    const std::string name = Name;
    RunCommand(
        OperateInteraction{{}, name, EEventType::Follow},
        [&](const OperateInteraction::Result& result) {
            AfterInteraction(fmt::format("【{}】 {}", name, GetText("Lobby_PersonalInformation_025")), true);
            Log::Info("OperateInteraction.Result=>success=>{}", ToJson(result));
        },
        [&](ECode code, const std::string& message) {
            LogRequestFail("OperateInteraction", code, message);
            CommonTheme::ConfirmWindow(fmt::format("【{}】 {}", name, GetText("Lobby_PersonalInformation_026")));
        });
}

void Lobby_PersonalInformation::StopAttention() {
    if (!CanActOnOther())
        return;
    const std::string name = Name;
    RunCommand(
        OperateInteraction{{}, name, EEventType::CancelFollow},
        [&](const OperateInteraction::Result& result) {
            AfterInteraction(fmt::format("{}【{}】", GetText("Lobby_PersonalInformation_027"), name), false);
            Log::Info("OperateInteraction.Result=>success=>{}", ToJson(result));
        },
        [](ECode code, const std::string& message) { LogRequestFail("OperateInteraction", code, message); });
}

// The events are read again before the player can confirm, so that the community shows them.
void Lobby_PersonalInformation::AfterInteraction(const std::string& message, bool isAttention) {
    Common_ShowMessage& box = Model().Common_ShowMessage();
    box.ConfirmWindow(message);
    box.ActionConfrim = [this] {
        Model().Lobby_Community().RefreshAttList();
        Close();
    };
    IsAttention = isAttention;
    RunCommand(QueryInteractionEvent(), {},
               [](ECode code, const std::string& message) { LogRequestFail("QueryInteractionEvent", code, message); });
}

void Lobby_PersonalInformation::ShowWanted() {
    if (!CanActOnOther())
        return;
    Log::Info("ShowWanted=>{}", isShowingOther_);
    Model().Lobby_Wanted().Show_Lobby_Wanted(Name);
}

// The balances are the signed-in player's, so another player's page keeps its own.
void Lobby_PersonalInformation::onDiamondChange() {
    if (IsPlayerMe())
        Diamond = Account::Current().Info.Diamond_BigInt.ToString();
}

void Lobby_PersonalInformation::onRubyChange() {
    if (IsPlayerMe())
        Ruby = std::to_string(Account::Current().Info.Ruby);
}

void Lobby_PersonalInformation::TagBasic() {
    if (IsOpen)
        Tag = ETag::Basic;
}

void Lobby_PersonalInformation::TagBinding() {
    if (IsOpen)
        Tag = ETag::Binding;
}

void Lobby_PersonalInformation::BuyDiamond() {
    if (!IsOpen)
        return;
    Close();
    CommonTheme::OpenDiamondShop();
}

void Lobby_PersonalInformation::BuyRuby() {
    if (IsOpen)
        UIWorld::CommonTheme()->NoRubyMoveToLumora();
}

void Lobby_PersonalInformation::Binding() {
    if (IsOpen)
        IsShowBindingWindow = true;
}

void Lobby_PersonalInformation::CloseBindingWindow() {
    if (IsOpen)
        IsShowBindingWindow = false;
}

void Lobby_PersonalInformation::ChangeName() {
    if (IsOpen)
        Model().UseWindow(UITheme_EWindow::Lobby_ChangeName);
}

void Lobby_PersonalInformation::BindingWechat() {
    if (IsOpen)
        IsBindingWechat = true;
}

void Lobby_PersonalInformation::UnbindWechat() {
    if (IsOpen)
        IsBindingWechat = false;
}

void Lobby_PersonalInformation::BindingLumora() {
    Model().Lobby_Self().BindingLumora();
}

void Lobby_PersonalInformation::UnbindLumora() {
    Model().Lobby_Self().UnbindLumora();
}

void Lobby_PersonalInformation::BindingFacebook() {
    Model().Lobby_Self().BindingFacebook();
}

void Lobby_PersonalInformation::FBLogout() {
    Model().Lobby_Self().FBLogout();
}

} // namespace Vyperon
