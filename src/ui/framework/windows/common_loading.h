// Tells the player that the game is busy, with a clock, a black screen or a picture. The clock follows the last
// command event and does not nest.
#pragma once

#include "ui/framework/window.h"

namespace Vyperon {

struct Common_Loading_Context : DataContext {
    Property<bool> IsShowClock{this, "IsShowClock"};
    Property<bool> IsShowBlack{this, "IsShowBlack"};
    Property<bool> IsShowFullScreenBG{this, "IsShowFullScreenBG"};
    Property<std::string> FullScreenBG{this, "FullScreenBG"};
    Property<std::string> Info{this, "Info"};
};

class Common_Loading final : public WindowView<Common_Loading_Context> {
public:
    Common_Loading() : WindowView(UITheme_EWindow::Common_Loading) {}

    // Each opens the overlay when it is closed.
    void UseClock(bool isUse);
    void UseBlack(bool isUse);
    void UseFullScreenBG(bool isUse);

    void Close() override;

private:
    void AddAction() override;
    void OpenInit() override { IsShowFullScreenBG = false; }
    void onPreCommand() { UseClock(true); }
    void onPostCommand() { UseClock(false); }
    void UpdateInfo();

    std::size_t ArrayInfoIndex = 0;
};

} // namespace Vyperon
