/*
 * Fills the event announcement and claims the New Year's gift. The announcement builds its texts
 * from the event's dates each time OpenInit runs, and marks itself as read the first time. The
 * gift window sends its claim, closes, and shows the outcome in a separate window.
 */
#include "ui/features/event_windows.h"

#include "engine/device/device.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/lobby/lobby_common_self.h"
#include "ui/lobby/lobby_self.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/session/event_info.h"
#include "userserver/session/run_command.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {

namespace {

// Month and day without leading zeros: 5 March gives 3/5 between the colour tags.
std::string RedDate(DateTime date) {
    return fmt::format("<color=#FF0000>{}/{}</color>", date.Month(), date.Day());
}

} // namespace

void Lobby_Announcement::OpenInit() {
    Model().SwitchSibling(Object(), Model().LobbyCommon_Self().Object(), true);
    const auto& event = World::EventInfo();
    const DateTime notice = event.NoticeTimeStart;
    Title = GetText("Lobby_Announcement_002");
    NoticeTimeStart = fmt::format("{}/{}/{}", notice.Year(), notice.Month(), notice.Day());
    // The numbers in the pattern pick arguments by position, which lets the start date appear
    // twice. The order is start, text 003, end, texts 004 and 005 joined, start again, text 006,
    // then text 007 on a new line.
    Article = fmt::format("{0} {2} {1} {3}{4} {0} {5}\n{6}", RedDate(event.EventTimeStart), RedDate(event.EventTimeEnd),
                          GetText("Lobby_Announcement_003"), GetText("Lobby_Announcement_004"),
                          GetText("Lobby_Announcement_005"), GetText("Lobby_Announcement_006"),
                          GetText("Lobby_Announcement_007"));
    // The mark is stored before the lobby is told to update its unread state.
    if (SaveTheme::IsReadDragonBoatFestivalAnnouncement().empty()) {
        SaveTheme::IsReadDragonBoatFestivalAnnouncement = "true";
        Model().Lobby_Self().UpdateIsHaveUnreadAccouncement();
    }
}

void Lobby_Announcement::Close() {
    LobbyDialog::Close();
    Model().Lobby_Self().StartTeach(false);
    Model().RecoverySwitchSibling(Model().LobbyCommon_Self().Object(), 0);
}

Lobby_ActivityBouns::Lobby_ActivityBouns() : LobbyDialog(UITheme_EWindow::Lobby_ActivityBouns) {
    AddCommand("Receive", this, &Lobby_ActivityBouns::Receive);
}

void Lobby_ActivityBouns::Receive() {
    if (!IsOpen)
        return;
    ClaimNewYearReward claim;
    claim.TimeZoneID = Device::Current().TimeZoneId();
    // Taken before the command runs, since the popup shows the difference: 100 before and 150
    // after gives "x50".
    const BigInt before = Account::Current().Info.Diamond_BigInt;
    const bool isClaimed =
        RunCurrencyCommand(claim, {}, [](ECode, const std::string& message) { Log::Error("{}", message); });
    // Closes on success and failure alike, before either result window is shown.
    Close();
    if (!isClaimed)
        return CommonTheme::ConfirmWindow(GetText("Message_026"));

    Common_Reward& popup = UIWorld::UITheme_CommonScene()->Common_Reward();
    // The popup is shared, so rows from an earlier reward are removed first.
    popup.ItemReward.Clear();
    popup.AddReward("鑽石", "E503", "x" + (Account::Current().Info.Diamond_BigInt - before).ToString());
    popup.Open();
}

} // namespace Vyperon
