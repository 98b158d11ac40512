/*
 * Drives the busy overlays. Command events of the game system switch the clock, while callers
 * switch the black screen and the picture, whose text is advanced by a repeating call.
 */
#include "ui/framework/windows/common_loading.h"

#include "engine/math/random.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {

namespace {

constexpr std::array ArrayInfo{"Loading.", "Loading..", "Loading..."};
constexpr std::array Array_FullScreenBG{"UA05300", "UA05301"};
constexpr float kDotSeconds = 0.5f;

} // namespace

void Common_Loading::AddAction() {
    // UseClock opens a closed window, so either event can bring the overlay up by itself.
    World::GameSystemEvents()->OnPreCommand.Add(this, &Common_Loading::onPreCommand);
    World::GameSystemEvents()->OnPostCommand.Add(this, &Common_Loading::onPostCommand);
}

void Common_Loading::UseClock(bool isUse) {
    EnsureOpen();
    IsShowClock = isUse;
}

void Common_Loading::UseBlack(bool isUse) {
    EnsureOpen();
    IsShowBlack = isUse;
}

void Common_Loading::UseFullScreenBG(bool isUse) {
    EnsureOpen();
    Marked("Anim_FullScreenBG").SetTrigger(isUse ? "Open" : "Close");
    // Comes before the early return, so that closing the picture also stops its text.
    CancelCalls("UpdateInfo");
    if (!isUse)
        return;
    IsShowFullScreenBG = true;
    FullScreenBG = Random::Pick(Array_FullScreenBG);
    CallRepeating("UpdateInfo", 0, kDotSeconds, &Common_Loading::UpdateInfo);
}

void Common_Loading::UpdateInfo() {
    Info = ArrayInfo[ArrayInfoIndex];
    // Wraps by the array's size: 0, 1, 2, then 0 again.
    ArrayInfoIndex = (ArrayInfoIndex + 1) % ArrayInfo.size();
}

void Common_Loading::Close() {
    WindowView::Close();
    // The next run of the text begins at "Loading." again.
    ArrayInfoIndex = 0;
}

} // namespace Vyperon
