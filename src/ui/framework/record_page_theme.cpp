/*
 * Sends UI steps to the session's statistics once the player is logged in, and flags pages that
 * were shown before that.
 */
#include "ui/framework/record_page_theme.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "ui/framework/ui_world.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/session/game_login.h"

namespace Vyperon {

void RecordPageTheme::RecordPage(Page page) {
    if (const auto login = World::GameLogin(); !login || !login->IsLogin)
        return Log::Debug("由於還沒登入成功，因此無法使用 [RecordPageTheme] 所提供的功能。");
    NowUsePage = page;
    if (World::Record)
        World::Record->UIFlow(GetPageName(page), static_cast<float>(Time::RealNow()));
}

std::string RecordPageTheme::GetPageName(Page page) {
    // Relies on the enum's order, with Login first and GameInitFinish last; a page added after the
    // last would be refused.
    if (page < Page::Login || page > Page::GameInitFinish) {
        Log::Debug("此頁面不存在，請確認表格。");
        return {};
    }
    // At a price of 50, WaitRoomEnter becomes "WaitRoomEnter_50", while Treasure, which comes
    // before it, stays plain.
    return EnumName(page) + (page >= Page::WaitRoomEnter ? fmt::format("_{}", UIWorld::Lobby_JoinRoomPrice) : "");
}

void PageRecordControl::OnEnabled() {
    // The exchange runs only before the login. It sets the flag and returns the old value, so
    // showing the page again does not subscribe twice.
    if (const auto login = World::GameLogin(); !login || login->IsLogin || std::exchange(needRecordAgain, true))
        return;
    World::GameLoginEvents()->OnLogin.Add(this, [this](const auto&...) {
        World::GameLoginEvents()->OnLogin.RemoveAll(this);
        needRecordAgain = false;
    });
}

} // namespace Vyperon
