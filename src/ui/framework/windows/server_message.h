// Reports the state of the servers and of the connections to them, above every other window.
#pragma once

#include "ui/framework/window.h"

namespace Vyperon {

struct Server_Message_Context : DataContext {
    VY_NESTED_ENUM(EType, int, UpdateApplication, MaintenanceDeterminedTime, Maintenance, MaintenanceExtensionOfTime,
                   ConnectFail, NotConnect, MultipleConnectFail, MoreThanFiveTimesConnectFail, RoomListFail,
                   WaittingRoomFail, GamePlayReConnect, GamePlayBackLobby, GamePlaySynchronizeFail, GetBounsFail,
                   DepositFail);

    Property<EType> Type{this, "Type"};
    Property<std::string> RepairTime{this, "RepairTime"};
    Property<std::string> Code{this, "Code"};
};

// An opening sets only what it is given. The flags and callbacks return to their start when the window closes.
class Server_Message final : public WindowView<Server_Message_Context> {
public:
    Action Button01Action, Button02Action;
    bool PressButton01NeedClose = true, PressButton02NeedClose = true;

    Server_Message();

    // The buttons of these four leave the window open.
    void UseUpdateApplication(Action clickButtonAction);
    void UseMaintenanceDeterminedTime(std::string_view repairTime, Action clickButtonAction);
    void UseMaintenance(Action clickButton01Action, Action clickButton02Action);
    void UseMaintenanceExtensionOfTime(Action clickButtonAction);
    // The second button leaves the window open.
    void UseMoreTimesConnectFail(std::string_view code, Action clickButton01Action, Action clickButton02Action);

    void UseNotConnect(Action action = {}) { Show(EType::NotConnect, std::move(action)); }
    void UseConnectFail(std::string_view code, Action action = {}) { Show(EType::ConnectFail, action, code); }
    void UseMultipleConnectFail(std::string_view code, Action action = {}) {
        Show(EType::MultipleConnectFail, action, code);
    }
    void UseRoomListFail(std::string_view code, Action action = {}) { Show(EType::RoomListFail, action, code); }
    void UseWaittingRoomFail(std::string_view code, Action action = {}) { Show(EType::WaittingRoomFail, action, code); }
    void UseGamePlayReConnect(std::string_view code, Action action = {}) {
        Show(EType::GamePlayReConnect, action, code);
    }
    void UseGamePlayBackLobby(std::string_view code, Action action = {}) {
        Show(EType::GamePlayBackLobby, action, code);
    }
    void UseGamePlaySynchronizeFail(std::string_view code, Action action = {}) {
        Show(EType::GamePlaySynchronizeFail, action, code);
    }
    void UseBounsFail(std::string_view code, Action action = {}) { Show(EType::GetBounsFail, action, code); }
    void UseDepositFail(std::string_view code, Action action = {}) { Show(EType::DepositFail, action, code); }

    // Opens through the manager and sets only the kind.
    void Use(EType type, bool IsNotice = false);
    void OpenProcess() { Open(); }
    void ResetButtonAction() { Button01Action = Button02Action = {}; }
    void Reset();
    void Close() override;
    // Closes, but keeps the flags and callbacks.
    void CloseUI() { WindowView::Close(); }

    void Button01() { Press(Button01Action, PressButton01NeedClose); }
    void Button02() { Press(Button02Action, PressButton02NeedClose); }

private:
    void Show(EType type, Action button01Action, std::optional<std::string_view> code = {});
    void ShowLasting(EType type, Action button01Action);
    void Press(Action callback, bool closes);
};

} // namespace Vyperon
