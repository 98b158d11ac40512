// The waiting room of the partner rooms, where players can also send each other emoticons.
#pragma once

#include "ui/lobby/waiting_room_window.h"

namespace Vyperon {

struct Lobby_LumoraWattingRoom_Player_Context : DataContext {
    Property<CommonTheme::EPlayer> Type{this, "Type", CommonTheme::EPlayer::NotJoin};
    Property<UIWorld::EJoinRoomType> JoinRoomType{this, "JoinRoomType"};
    // Among the other players; -1 for the own.
    Property<int> Index{this, "Index"};
    Property<int> SlotID{this, "SlotID"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> HeroSkinIcon{this, "HeroSkinIcon"};
    Property<bool> IsReady{this, "IsReady"};
    // The own rubies, or another player's stake.
    Property<std::string> CurrencyNums{this, "CurrencyNums"};
    Property<bool> IsUseEnemyJoin{this, "IsUseEnemyJoin"};
};

struct Lobby_LumoraWattingRoom_Room_Context : DataContext {
    Property<std::string> RoomID{this, "RoomID"};
    Property<std::string> PeopleNumsInfo{this, "PeopleNumsInfo", "-"};
    Property<int> PriceIndex{this, "PriceIndex"};
    Property<std::string> TotalCurrencyNumsInfo{this, "TotalCurrencyNumsInfo", "-"};
    Property<float> TimePer{this, "TimePer", 1};
    Property<bool> InBattle{this, "InBattle"};
};

struct Lobby_LumoraWattingRoom_Expression_Context : DataContext {
    Property<CommonTheme::ESelect> Type{this, "Type"};
    Property<int> Index{this, "Index"};
    Property<std::string> ID{this, "ID"};
    // The still picture, and the moving one, whose name is what travels.
    Property<std::string> AnimNoneName{this, "AnimNoneName"};
    Property<std::string> AnimIdleName{this, "AnimIdleName"};
    Command Preview{this, "Preview"}, Select{this, "Select"};
};

struct Lobby_LumoraWattingRoom_Context : WaitingRoom_Context {
    Property<float> FastStartNumPer{this, "FastStartNumPer"};
    Property<int> TimeMax{this, "TimeMax"};
    Property<std::string> TimeInfo{this, "TimeInfo"};
    Property<bool> IsReady{this, "IsReady"};
    Property<bool> IsShowExpressionWindow{this, "IsShowExpressionWindow"};
    Property<bool> CanUseExpressionWindow{this, "CanUseExpressionWindow"};
    Collection<Lobby_LumoraWattingRoom_Player_Context> ItemPlayerMe{this, "ItemPlayerMe"};
    // The other players, then one free place while the room has any.
    Collection<Lobby_LumoraWattingRoom_Player_Context> ItemEnemy{this, "ItemEnemy"};
    Collection<Lobby_LumoraWattingRoom_Room_Context> ItemRoom{this, "ItemRoom"};
    Collection<Lobby_LumoraWattingRoom_Expression_Context> ItemExpression{this, "ItemExpression"};
};

class Lobby_LumoraWattingRoom final : public WaitingRoomWindow<Lobby_LumoraWattingRoom_Context> {
public:
    Lobby_LumoraWattingRoom();

    void Exit();
    void Ready();
    // Shows or hides the emoticon panel.
    void ExpressionWindow();
    void PreviewExpression(int index);
    // Sends the previewed emoticon. It plays when the server echoes it.
    void SelectExpression();

    void AddPlayerList(const PlayerList& players) override;
    void LeaveRoom() override { WaitingRoom::MoveToLobby(); }
    void OnEmoticon(int slotID, const std::string& emoticonID) override;
    void OnCountDown(int time) override;
    void OnEnterGameRoom() override;

private:
    void OpenInit() override;
    void UpdateReadyInfo(int readyCount);
    void UpdateItemExpression();
    void ShowExpression(int index, CommonTheme::ESelect type);
    void EndPreview();
    // Plays on the place that a cell of the marked grid keeps for emoticons.
    SceneObject& PlayOn(std::string_view grid, int cell, const std::string& animation, bool isLoop);

    bool IsRequestReady = false;
    // The match start has arrived.
    bool IsReadyToGameing = false;
    std::optional<int> NowUseItemExpression;
};

} // namespace Vyperon
