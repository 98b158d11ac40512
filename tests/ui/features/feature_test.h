// The lobby's feature windows, for a named player in the lobby against local servers of the test's own.
#pragma once

#include "local_servers/accounts/account_upkeep.h"
#include "network/gameserver/game_process.h"
#include "tests/support/lobby_steps.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_show_message.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {

class FeatureTest : public GameTest {
protected:
    static constexpr const char* kName = "Noodles";

    FeatureTest() {
        StartGame();
        LobbySteps::EnterLobby(kName);
    }

    // Changes the player's account on the server, and lets the game read it again.
    template <class Edit>
    void EditMine(Edit edit) {
        servers.Accounts().Transact([&](LocalServers::Transaction& transaction) { edit(transaction.Named(kName)); });
        GameProcess::RefreshCurrencies();
        Ui::Settle();
    }

    // The account's diamonds, once the header shows them.
    static long HeaderDiamonds() {
        const BigInt& diamonds = Account::Current().Info.Diamond_BigInt;
        EXPECT_EQ(Ui::TextOf("LobbyCommon_Self/diamonds/amount"), CommonTheme::DigitalConversion(diamonds));
        return diamonds.ToInt();
    }
    // The menu stays folded out once it has been opened.
    static void TapMenuEntry(const std::string& entry) {
        if (!Ui::IsReachable("Lobby_Self/" + entry))
            LobbySteps::Tap("Lobby_Self/menu");
        LobbySteps::Tap("Lobby_Self/" + entry);
    }
    static bool IsBusy() { return CommonTheme::Common_Loading().IsShowClock; }
    static bool IsOpen(UITheme_EWindow window) { return UIWorld::UITheme_LobbyScene()->IsWindowOpen(window); }
    // The message box's text, and then closes it.
    static std::string TakeMessage() {
        WaitForWindow(UITheme_EWindow::Common_ShowMessage);
        const std::string text = Ui::TextOf("Common_ShowMessage/message");
        LobbySteps::Tap("Common_ShowMessage/confirm");
        return text;
    }

    // Answers every request to that path with a broken reply, as a server that is down would.
    void BreakPath(const std::string& path) {
        servers.Web().Intercept(
            [path](const LocalServers::HttpRequest& request) -> std::optional<LocalServers::HttpReply> {
                if (request.path != path)
                    return std::nullopt;
                return LocalServers::HttpReply{"Bad gateway", 502};
            });
    }
};

} // namespace Vyperon
