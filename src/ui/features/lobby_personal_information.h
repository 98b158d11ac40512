// A player's card: the own page with its binding and win-record tabs, or another player's page, where that player can
// be followed, unfollowed and given a bounty.
#pragma once

#include "ui/lobby/lobby_support.h"
#include "userserver/account/account.h"

namespace Vyperon {

using Values::EAchievement;

struct Lobby_PersonalInformation_Tag_Context : DataContext {
    VY_NESTED_ENUM(ETag, int, Basic, Binding, WinsRecord);
    Property<ETag> Type{this, "Type"};
    Property<std::string> Name{this, "Name"};
    Property<bool> IsUsing{this, "IsUsing", true};
    Command UseTag{this, "UseTag"};

    void Init(ETag type);
};

struct Lobby_PersonalInformation_AchievementLv_Context : DataContext {
    Property<EAchievement> Type{this, "Type"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Lv{this, "Lv"};
    // The filled part of the level's bar.
    Property<float> ExpPer{this, "ExpPer"};

    void Init(EAchievement type);
    void InitOtherPlayer(EAchievement type, int lv);
    static std::string GetName(EAchievement type);
};

struct Lobby_PersonalInformation_PropLv_Context : DataContext {
    Property<std::string> ID{this, "ID"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Lv{this, "Lv"};
    Property<std::string> Icon{this, "Icon"};

    void Init(const SnakeData& snakeData);
    void InitOtherPlayer(const std::string& id, int lv);
};

struct Lobby_PersonalInformation_WinsRecord_Context : DataContext {
    Property<ERoomType> RoomType{this, "RoomType"};
    Property<CommonTheme::ERank> RankType{this, "RankType"};
    Property<std::string> Time{this, "Time"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<std::string> Amount{this, "Amount"};
    Property<int> Rank{this, "Rank"};
    // The place in words, such as "8th".
    Property<std::string> RankInfo{this, "RankInfo"};
    Property<std::string> MapIcon{this, "MapIcon"};

    void Init(const WinRecord& winRecord);
};

struct Lobby_PersonalInformation_Context : DataContext {
    using ETag = Lobby_PersonalInformation_Tag_Context::ETag;

    Property<ETag> Tag{this, "Tag"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Diamond{this, "Diamond"};
    Property<std::string> Ruby{this, "Ruby"};
    Property<std::string> ChangeNamePrice{this, "ChangeNamePrice"};
    Property<std::string> Prestige{this, "Prestige"};
    Property<std::string> FollowNums{this, "FollowNums"};
    Property<std::string> FollowerNums{this, "FollowerNums"};
    Property<std::string> DownlineNums{this, "DownlineNums"};
    Property<std::string> WantedNums{this, "WantedNums"};
    Nested<Lobby_PersonalInformation_Tag_Context> NowUseTag{this, "NowUseTag"};
    // The shown player follows or is followed by the signed-in one.
    Property<bool> IsAttention{this, "IsAttention"};
    Property<bool> IsBinding{this, "IsBinding"};
    Property<bool> IsShowBindingWindow{this, "IsShowBindingWindow"};
    Property<bool> IsBindingWechat{this, "IsBindingWechat"};
    Property<bool> IsBindingLumora{this, "IsBindingLumora"};
    Property<bool> IsBindingFacebook{this, "IsBindingFacebook"};
    Property<bool> IsHaveWinsRecordList{this, "IsHaveWinsRecordList"};
    Property<bool> IsShowTag{this, "IsShowTag"};
    Property<bool> CanUseBinding{this, "CanUseBinding"};
    Property<bool> CanUseWechatBinding{this, "CanUseWechatBinding"};
    Property<bool> CanUseLumoraBinding{this, "CanUseLumoraBinding"};
    Collection<Lobby_PersonalInformation_Tag_Context> ItemTag{this, "ItemTag"};
    Collection<Lobby_PersonalInformation_AchievementLv_Context> ItemAchievementLv{this, "ItemAchievementLv"};
    Collection<Lobby_PersonalInformation_PropLv_Context> ItemPropLv{this, "ItemPropLv"};
    Collection<Lobby_PersonalInformation_WinsRecord_Context> ItemWinsRecordList{this, "ItemWinsRecordList"};

    bool IsPlayerMe() const { return *IsPlayerMe_; }
    // Also sets NeedShowOtherPlayerData, its opposite.
    void SetIsPlayerMe(bool isPlayerMe) {
        IsPlayerMe_ = isPlayerMe;
        NeedShowOtherPlayerData_ = !isPlayerMe;
    }

private:
    Property<bool> IsPlayerMe_{this, "IsPlayerMe", true};
    Property<bool> NeedShowOtherPlayerData_{this, "NeedShowOtherPlayerData"};
};

class Lobby_PersonalInformation final : public LobbyDialog<Lobby_PersonalInformation_Context> {
public:
    // The most heroes that the own page shows.
    static constexpr int kMostHeroesShown = 6;

    Lobby_PersonalInformation();

    void ShowOtherPlayerData(const PlayerData& playerData);
    void ClientBindingLumoraOK();
    void ClientBindingOrLoginOutFacebookOK();

    void UseTag(int index);
    void DoAttention();
    void StopAttention();
    void ShowWanted();
    // Whether the signed-in player follows that one, alone or both ways.
    static bool IsFollowing(const std::string& name);

private:
    void AddAction() override;
    void OpenInit() override;
    void Close() override;
    void PlayerMeData();
    void OtherPlayerData(const PlayerData& playerData);
    void CreateTag();
    void InitWinsRecordList();
    void AfterInteraction(const std::string& message, bool isAttention);
    void onDiamondChange();
    void onRubyChange();

    // What the layout's buttons do on the own page.
    void TagBasic();
    void TagBinding();
    void BuyDiamond();
    void BuyRuby();
    void Binding();
    void CloseBindingWindow();
    void ChangeName();
    void BindingWechat();
    void UnbindWechat();
    // Handed to the lobby, which runs the binding and tells this window when it has changed.
    void BindingLumora();
    void UnbindLumora();
    void BindingFacebook();
    void FBLogout();

    // Another player's open page, never the signed-in player's own record.
    bool CanActOnOther() const { return IsOpen && isShowingOther_ && !IsPlayerMe(); }

    // The window shows, or is about to show, another player's page.
    bool isShowingOther_ = false;
};

} // namespace Vyperon
