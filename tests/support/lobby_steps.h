// Takes the game of a GameTest from its start to the lobby.
#pragma once

#include "network/gameserver/lobby.h"
#include "tests/support/game_test.h"
#include "ui/framework/windows/common_teach.h"
#include "ui/lobby/naming_windows.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {

struct LobbySteps : private GameTest {
    static void Tap(std::string_view item) {
        Ui::Click(item);
        Ui::Settle();
    }
    static void ReachNaming() {
        WaitForScene("Scene_Opening");
        Scenes::Load("Scene_TeachLobby");
        WaitForWindow(UITheme_EWindow::Lobby_EditName);
    }
    // As a named player who has seen the tutorial, registered at the game server.
    static void EnterLobby(const std::string& name) {
        ReachNaming();
        Lobby_EditName& naming = UIWorld::UITheme_TeachLobbyScene()->Lobby_EditName();
        naming.Name = name;
        naming.Confirm();
        Common_Teach::SkipTeach(Common_Teach::TeachGroup::Lobby01);
        WaitForWindow(UITheme_EWindow::Lobby_Self);
        WaitUntil("the game server", [] { return LobbyClient().IsCanStartGame(); });
    }
};

} // namespace Vyperon
