// Shows the game server's error packets in the server message window.
#pragma once

#include "network/gameserver/error_receiver.h"

namespace Vyperon {

class GameServerErrorView final : public Component, public IErrorView {
public:
    void ShowConnectFail(const std::string& code) override;
    void ShowSynchronizeFail(const std::string& code) override;

    // With the clouds.
    static void MoveToLobby();
};

} // namespace Vyperon
