// Lists the servers that the login found, and moves the player to another by logging in there.
#pragma once

#include "ui/lobby/lobby_support.h"
#include "userserver/session/game_login.h"

namespace Vyperon {

struct Lobby_ChangeServer_Server_Context : DataContext {
    Property<std::string> Name{this, "Name"};
    // The agent's address.
    Property<std::string> IP{this, "IP"};
    Property<GameLogin::ESpeed> Speed{this, "Speed"};
    Property<bool> IsUsing{this, "IsUsing"};
    Command SwitchServer{this, "SwitchServer"};
};

struct Lobby_ChangeServer_Context : DataContext {
    Collection<Lobby_ChangeServer_Server_Context> ItemServer{this, "ItemServer"};
    Nested<Lobby_ChangeServer_Server_Context> NowServerInfo{this, "NowServerInfo"};
};

class Lobby_ChangeServer final : public FrontDialog<Lobby_ChangeServer_Context> {
public:
    Lobby_ChangeServer() : FrontDialog(UITheme_EWindow::Lobby_ChangeServer) {}

    // Asks first.
    void SwitchServer(const std::string& agentUrl);

private:
    void AddAction() override;
    void FirstInit() override;

    bool IsUsingChangeServer = false;
};

} // namespace Vyperon
