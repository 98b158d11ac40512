// Debug controls laid out on a grid of equal cells, so that a test screen names a control by its column and row.
#pragma once

#include "engine/ui/immediate_gui.h"

#include <string_view>

namespace Vyperon {

struct DrawRect {
    float m_w = 0, m_h = 0, m_gap = 0, m_margin = 0;
};

class GUI_Drawer {
public:
    static inline DrawRect m_def{.m_w = 150, .m_h = 30, .m_gap = 10, .m_margin = 10};
    // How every control of the grid writes its text.
    static inline GuiStyle M_DefStyle{.fontSize = 18};

    // The cell in column idX and row idY, its size scaled.
    static GuiRect GetDefRect(int idX, int idY = 0, float hScale = 1, float wScale = 1);

    static bool DrawBtn(int idX, std::string_view text, int idY = 0, float hScale = 1, float wScale = 1);
    static void DrawLabel(int idX, std::string_view text, int idY = 0, float hScale = 1, float wScale = 1);
    static float DrawHSlider(int idX, float value, float leftValue, float rightValue, int idY = 0, float hScale = 1,
                             float wScale = 1);
    static float DrawVSlider(int idX, float value, float topValue, float bottomValue, int idY = 0, float hScale = 1,
                             float wScale = 1);
    static bool DrawToogle(int idX, bool value, std::string_view text, int idY = 0, float hScale = 1, float wScale = 1);
};

} // namespace Vyperon
