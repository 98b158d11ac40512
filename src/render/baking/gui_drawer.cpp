/*
 * Each control asks GetDefRect for its rectangle and hands it to ImmediateGui; the shared m_def
 * sizes the cells for all of them, so changing it moves the whole grid.
 */
#include "render/baking/gui_drawer.h"

namespace Vyperon {

// With the default cell, column 1 and row 2 start at 10 + 160 = 170 and 10 + 2 * 40 = 90. The
// scales change the size only: wScale 2 gives a width of 300, which runs into the next column at
// 330.
GuiRect GUI_Drawer::GetDefRect(int idX, int idY, float hScale, float wScale) {
    const DrawRect& cell = m_def;
    return {cell.m_margin + (cell.m_w + cell.m_gap) * static_cast<float>(idX),
            cell.m_margin + (cell.m_h + cell.m_gap) * static_cast<float>(idY), cell.m_w * wScale, cell.m_h * hScale};
}

bool GUI_Drawer::DrawBtn(int idX, std::string_view text, int idY, float hScale, float wScale) {
    return ImmediateGui::Button(GetDefRect(idX, idY, hScale, wScale), text, M_DefStyle);
}

void GUI_Drawer::DrawLabel(int idX, std::string_view text, int idY, float hScale, float wScale) {
    ImmediateGui::Label(GetDefRect(idX, idY, hScale, wScale), text, M_DefStyle);
}

float GUI_Drawer::DrawHSlider(int idX, float value, float leftValue, float rightValue, int idY, float hScale,
                              float wScale) {
    return ImmediateGui::HorizontalSlider(GetDefRect(idX, idY, hScale, wScale), value, leftValue, rightValue);
}

float GUI_Drawer::DrawVSlider(int idX, float value, float topValue, float bottomValue, int idY, float hScale,
                              float wScale) {
    return ImmediateGui::VerticalSlider(GetDefRect(idX, idY, hScale, wScale), value, topValue, bottomValue);
}

bool GUI_Drawer::DrawToogle(int idX, bool value, std::string_view text, int idY, float hScale, float wScale) {
    return ImmediateGui::Toggle(GetDefRect(idX, idY, hScale, wScale), value, text, M_DefStyle);
}

} // namespace Vyperon
