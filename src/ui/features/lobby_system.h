// Two small windows of the lobby's menu: the redeeming of a gift code, and the web notice board.
#pragma once

#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct Lobby_System_Context : DataContext {
    Property<std::string> Code{this, "Code"};
    Property<std::string> Test{this, "Test"};
};

class Lobby_System final : public LobbyDialog<Lobby_System_Context> {
public:
    Lobby_System();

    // Sends the code as typed, also when it is empty.
    void UpCode();

private:
    static void OpenUpCodeMes(const std::string& text);
};

struct Lobby_WebNotice_Context : DataContext {
    // No web view can be shown here, so the window shows its own board instead.
    Property<bool> IsNotShowWebView{this, "IsNotShowWebView"};
};

class Lobby_WebNotice final : public FrontDialog<Lobby_WebNotice_Context> {
public:
    Lobby_WebNotice() : FrontDialog(UITheme_EWindow::Lobby_WebNotice) {}

private:
    void OpenInit() override;
    void OpenWebView();
};

} // namespace Vyperon
