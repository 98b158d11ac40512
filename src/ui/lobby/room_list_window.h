// The base of the two room lists: it refreshes once a second, and shows exact balances in the header while open.
#pragma once

#include "network/gameserver/lobby.h"
#include "ui/lobby/lobby_common_self.h"

namespace Vyperon {

template <class Context>
class RoomListWindow : public LobbyDialog<Context> {
public:
    void StartUpdateData() {
        constexpr float kRefreshSeconds = 1;
        CancelUpdateData();
        this->CallRepeating("UpdateData", kRefreshSeconds, kRefreshSeconds, [this] {
            if (LobbyClient().IsCanStartGame())
                UpdateData();
        });
    }
    void CancelUpdateData() { this->CancelCalls("UpdateData"); }

    void Close() override {
        if (!this->IsOpen)
            return;
        LobbyDialog<Context>::Close();
        CancelUpdateData();
        Header().ShowPriceRoomInfo(false);
    }

protected:
    using LobbyDialog<Context>::LobbyDialog;

    virtual void UpdateData() = 0;
    LobbyCommon_Self& Header() const { return this->Model().LobbyCommon_Self(); }
};

} // namespace Vyperon
