// Records the player's path through the UI into the session's statistics.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

class RecordPageTheme final : public Component {
public:
    VY_NESTED_ENUM(Page, int, Login, Login_QueryIP1, Login_QueryStatus2, Login_TableLoader3, Login_Request4,
                   Login_Success, Lobby, Lobby_StartButton, Lobby_EnterRoomButton, Store_Item, Store_Snake, Store_IAP,
                   Treasure, WaitRoomEnter, WaitRoomLeave, WaitRoomToGaming, GameStart, Dead, Revive, QuitOnDeath,
                   ResultWin, ResultLose, ReturnWin, ReturnLose, AgainWin, AgainLose, GameEnter, GameInitStart,
                   GameInitFinish);

    Page NowUsePage = Page::Login;

    // Does nothing before the login.
    void RecordPage(Page page);
    // The page's own name; from WaitRoomEnter on, with "_" and the room's price behind it.
    static std::string GetPageName(Page page);
};

// Notes that its page was shown before the login.
class PageRecordControl final : public Component {
public:
    std::string PageName;
    VY_FIELDS(PageName)

    bool needRecordAgain = false;

    void OnEnabled() override;
};

} // namespace Vyperon
