// The two small windows of an event: its announcement, and the New Year's gift.
#pragma once

#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct Lobby_Announcement_Context : DataContext {
    Property<std::string> Title{this, "Title"};
    Property<std::string> NoticeTimeStart{this, "NoticeTimeStart"};
    // With colour markup.
    Property<std::string> Article{this, "Article"};
};

class Lobby_Announcement final : public LobbyDialog<Lobby_Announcement_Context> {
public:
    Lobby_Announcement() : LobbyDialog(UITheme_EWindow::Lobby_Announcement) {}

    // Starts the lobby's tutorial when that is still due.
    void Close() override;

private:
    void OpenInit() override;
};

class Lobby_ActivityBouns final : public LobbyDialog<DataContext> {
public:
    Lobby_ActivityBouns();

    void Receive();
};

} // namespace Vyperon
