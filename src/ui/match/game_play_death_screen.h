// What the player sees while the own snake is dead: the revive choices of the room, its count-down, and the way out.
#pragma once

#include "network/packets/codes.h"
#include "ui/framework/game_play_scene.h"
#include "userserver/session/joined_room.h"

namespace Vyperon {

struct GamePlay_DeathScreen_Context : DataContext {
    Property<JoinedRoom::EJoinRoomType> RoomType{this, "RoomType"};
    Property<std::string> Ticket{this, "Ticket"};
    Property<std::string> TicketIcon{this, "TicketIcon"};
    Property<std::string> Currency{this, "Currency"};
    Property<int> ReviveTime{this, "ReviveTime"};
    Property<int> BackTime{this, "BackTime"};
    // The revive has been sent, and the screen waits for the snake.
    Property<bool> IsReviving{this, "IsReviving"};
};

class GamePlay_DeathScreen final : public GamePlayWindow<GamePlay_DeathScreen_Context> {
public:
    using ERebirth = ClientGameCode::ERebirth;
    // Below this many seconds left, a revive is not sent.
    static constexpr int kLatestReviveSeconds = 4;

    int StartTime_Revive = 20;
    int StartTime_Back = 20;
    VY_FIELDS(StartTime_Revive, StartTime_Back)

    GamePlay_DeathScreen();

    void Close() override;
    // Stops the count-down of the room.
    void CancelTimer();

    void Back();
    void TicketRevive();
    void CurrencyRevive();

private:
    void AddAction() override;
    void OpenInit() override;
    void onPlayerDie();
    void onPlayerReboot();
    void UpdateReviveTimer();
    void UpdateBackTimer();
    void Revive(ERebirth type);
    void MoveToLobby();
    // Says what the revive lacks, in the common message box.
    void ShowShortage(const std::string& text);

    bool IsReadyBack = false;
    // The text of the shortage box this window opened, while it may still be up.
    std::string ShownShortage;
};

} // namespace Vyperon
