// The end of a match: the settlement with its rows and rewards, and the result board. Both count down to the room
// list, and lead back there, to the lobby, or into another match of the same price.
#pragma once

#include "engine/tween/tween.h"
#include "match/world/game_play_statistics.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/game_play_scene.h"

namespace Vyperon {

namespace VyperPacket {
struct GameResultPacket;
}

// What the two result windows share: a delayed opening, the count-down on a caption, the first-time tip, and the
// call to play again.
template <class Context>
class ResultWindow : public GamePlayWindow<Context> {
public:
    static constexpr int kCountDownStart = 21;
    static constexpr float kFirstTickSeconds = 2, kTipSeconds = 1.2f;

    // Opens the window after that many seconds.
    void Display(float seconds) {
        this->RestartInvoke("Open", seconds, [this] { this->Open(); });
    }
    void CancelBackTimer() { this->CancelCalls("UpdateBackTimer"); }

protected:
    ResultWindow(UITheme_EWindow id, const char* captionTerm)
        : GamePlayWindow<Context>(id), captionTerm_(captionTerm) {}

    // The own place, 0 when the own snake is not listed.
    static int OwnRank() { return GamePlayStatistics::GetRank(); }
    std::string Caption() const;
    // Counts the plays, and shows the tip once, in place of the count-down.
    void StartCountDownOrTip();
    void TryPlayAgain();
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void OnCountedDown() = 0;

private:
    void UpdateBackTimer();

    const char* captionTerm_;
    int Timer_Back = 0;
};

struct GamePlay_Settlement_Player_Context : DataContext {
    using EPlayer = CommonTheme::EPlayer;

    Property<EPlayer> Type{this, "Type", EPlayer::NotJoin};
    Property<UIWorld::EJoinRoomType> RoomType{this, "RoomType"};
    Property<int> Rank{this, "Rank"};
    Property<std::string> RankInfo{this, "RankInfo"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> CurrencyIcon{this, "CurrencyIcon"};
    Property<std::string> CurrencyNums{this, "CurrencyNums"};
    Property<std::string> CentralPoolNums{this, "CentralPoolNums"};
    Property<bool> IsTopThree{this, "IsTopThree"};

    void Init(EPlayer type, int rank, const GamePlayStatistics::leaderBoard& data);
};

struct GamePlay_Settlement_Prop_Context : DataContext {
    Property<std::string> ID{this, "ID"};
    Property<std::string> Icon{this, "Icon"};
    Property<int> Num{this, "Num"};
    Property<std::string> NumInfo{this, "NumInfo"};
    Property<bool> IsShowAddIcon{this, "IsShowAddIcon"};

    void Init(const std::string& id, int nums);
    void UpdateNums(int nums);
};

struct GamePlay_Settlement_Achievement_Context : DataContext {
    Property<std::string> Icon{this, "Icon"};
    Property<int> Lv{this, "Lv", 1};
    Property<int> Exp{this, "Exp"};
    Property<int> ExpMax{this, "ExpMax", 100};
    Property<int> AddExp{this, "AddExp"};
    Property<float> ExpPer{this, "ExpPer"};
    Property<std::string> ExpInfo{this, "ExpInfo"};

    static constexpr float kFillSeconds = 1;

    void Init();
};

struct GamePlay_Settlement_Context : DataContext {
    static constexpr int kOtherRows = 5;

    Property<std::string> Sponsor{this, "Sponsor", "X0"};
    Property<std::string> Wanted{this, "Wanted", "X0"};
    Property<std::string> BackInfo{this, "BackInfo"};
    Property<bool> IsWin{this, "IsWin"};
    Property<bool> CanUseGift{this, "CanUseGift"};
    Collection<GamePlay_Settlement_Player_Context> ItemMe{this, "ItemMe"};
    Collection<GamePlay_Settlement_Player_Context> ItemEnemy{this, "ItemEnemy"};
    Collection<GamePlay_Settlement_Prop_Context> ItemProp{this, "ItemProp"};
    Collection<GamePlay_Settlement_Achievement_Context> ItemAchievement{this, "ItemAchievement"};
};

class GamePlay_Settlement final : public ResultWindow<GamePlay_Settlement_Context> {
public:
    GamePlay_Settlement();

    // The rewards of the result, which may come before or after the opening.
    void UpdateItemProp(const VyperPacket::GameResultPacket& result);

    // To the room list, to the lobby, or into another match.
    void Back();
    void BackLobby();
    void ContinueGame();

private:
    void AddAction() override;
    void OpenInit() override;
    void SetCaption(const std::string& caption) override { BackInfo = caption; }
    void OnCountedDown() override { Back(); }
    void AddProp(const std::string& id, int amount);
    void RecordReturn() const;
};

struct GamePlay_LeaderBoard_OtherPlayer_Context : DataContext {
    VY_NESTED_ENUM(ERankType, int, First, Second, Third, Other);
    VY_NESTED_ENUM(EHaveCurrencyType, int, My, MyAndCenter);

    Property<ERankType> RankType{this, "RankType", ERankType::Other};
    Property<EHaveCurrencyType> HaveCurrencyType{this, "HaveCurrencyType"};
    Property<UIWorld::EJoinRoomType> JoinRoomType{this, "JoinRoomType"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<std::string> Currency{this, "Currency"};
    Property<std::string> CentralCurrency{this, "CentralCurrency"};
    Property<std::string> Name{this, "Name"};
};

struct GamePlay_LeaderBoard_Context : DataContext {
    using ERankType = GamePlay_LeaderBoard_OtherPlayer_Context::ERankType;
    using EHaveCurrencyType = GamePlay_LeaderBoard_OtherPlayer_Context::EHaveCurrencyType;

    Property<ERankType> RankType{this, "RankType", ERankType::Other};
    Property<EHaveCurrencyType> HaveCurrencyType{this, "HaveCurrencyType"};
    Property<UIWorld::EJoinRoomType> JoinRoomType{this, "JoinRoomType"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<int> Currency{this, "Currency"};
    Property<int> CentralCurrency{this, "CentralCurrency"};
    Property<std::string> Rank{this, "Rank"};
    Property<std::string> BackLobbyRemainInfo{this, "BackLobbyRemainInfo"};
    Collection<GamePlay_LeaderBoard_OtherPlayer_Context> ItemOtherPlayer{this, "ItemOtherPlayer"};
};

// The result board: the own place with its diamonds and the pot counted up, and three others of the top four.
class GamePlay_LeaderBoard final : public ResultWindow<GamePlay_LeaderBoard_Context> {
public:
    static constexpr float kCountSeconds = 2, kCurrencyDelay = 0.5f, kPotDelay = 1.2f;

    GamePlay_LeaderBoard();

    void BackLobby();
    void ContinueGame();

private:
    void OpenInit() override;
    void SetCaption(const std::string& caption) override { BackLobbyRemainInfo = caption; }
    void OnCountedDown() override { BackLobby(); }
};

} // namespace Vyperon
