// The notice of who killed the own snake and what it carried, and the drag arrow's switch.
#pragma once

#include "ui/framework/game_play_scene.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

struct GamePlay_Info_Info_Context : DataContext {
    VY_NESTED_ENUM(EType, int, Killed, Suicide);

    Property<EType> Type{this, "Type"};
    Property<UIWorld::EJoinRoomType> RoomType{this, "RoomType"};
    Property<std::string> Killed{this, "Killed"};
    Property<std::string> Suicide{this, "Suicide"};
    Property<std::string> LostCurrency{this, "LostCurrency"};
    // Shown, and animating in; off, it animates out.
    Property<bool> IsShown{this, "IsShown"};

    // Free for a new notice.
    bool CanUse = true;
    int StartIndex = 0;
};

struct GamePlay_Info_Context : DataContext {
    Collection<GamePlay_Info_Info_Context> ItemInfo{this, "ItemInfo"};
};

class GamePlay_Info final : public GamePlayWindow<GamePlay_Info_Context> {
public:
    using EType = GamePlay_Info_Info_Context::EType;

    // How long a row is shown, which is also how long a burst takes new rows, and how long it takes to go.
    float Time_UnUse = 3;
    float Time_Init = 0.4f;
    VY_FIELDS(Time_UnUse, Time_Init)

    GamePlay_Info() : WindowView(UITheme_EWindow::GamePlay_Info) {}

    // The own snake has been killed by that slot.
    void CheckKilledStatus(std::uint8_t winnerID);
    void ShowKilledInfo(const std::string& killedName);
    void ShowMySelfSuicideInfo();

private:
    void AddAction() override;
    void Show(EType type, const std::string& name);
    void ControlInit();
    void CheckCanInitInfo();
    GamePlay_Info_Info_Context& FindInfo();
    void StartInit(GamePlay_Info_Info_Context& row);

    bool IsUsing = false;
    bool CanUse = true;
};

struct GamePlay_Arrow_Context : DataContext {};

// Kept for a drag arrow: it only knows whether one could be used now.
class GamePlay_Arrow final : public GamePlayWindow<GamePlay_Arrow_Context> {
public:
    float ArrowLengthPer = 1, Arrow_MaxDistance = 1;
    VY_FIELDS(ArrowLengthPer, Arrow_MaxDistance)

    bool CanUse = true;

    GamePlay_Arrow() : WindowView(UITheme_EWindow::GamePlay_Arrow) {}

    void SetStartPoint() {}
    void EndDrag() {}

private:
    void AddAction() override;
};

} // namespace Vyperon
