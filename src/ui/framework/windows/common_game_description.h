// The pages on how to play.
#pragma once

#include "ui/framework/window.h"

namespace Vyperon {

struct Common_GameDescription_Context : DataContext {
    // From 1.
    Property<int> NowUsePage{this, "NowUsePage"};
};

// Steps through numbered pages by commands that do nothing while the window is closed. Paging
// stops at both ends instead of wrapping: Right on page 8 stays on 8, and Left on page 1 stays on
// 1.
class Common_GameDescription final : public WindowView<Common_GameDescription_Context> {
public:
    // Upper bound of NowUsePage, which Right checks before it adds one.
    static constexpr int kPageCount = 8;

    Common_GameDescription() : WindowView(UITheme_EWindow::Common_GameDescription) {
        AddCommand("Left", this, &Common_GameDescription::Left);
        AddCommand("Right", this, &Common_GameDescription::Right);
        AddCommand("Exit", this, &Common_GameDescription::Exit);
    }

    void Left() {
        if (IsOpen && NowUsePage > 1)
            NowUsePage = NowUsePage - 1;
    }
    void Right() {
        if (IsOpen && NowUsePage < kPageCount)
            NowUsePage = NowUsePage + 1;
    }
    void Exit() {
        if (IsOpen)
            Close();
    }

private:
    // Starts over at the first page, whatever page was left last time.
    void OpenInit() override { NowUsePage = 1; }
};

} // namespace Vyperon
