// Controls that code draws anew every frame, for debug screens. Each call shows its control for this frame and tells
// what the player did with that control since the frame before; a control that is not drawn in a frame goes away.
// Controls are known by the order in which a frame draws them. Places are design units from the stage's top left
// corner, y down, drawn above every canvas of the scene.
//
//     if (ImmediateGui::Button({50, 50, 80, 60}, "Connect"))
//         Connect();
//     speed = ImmediateGui::HorizontalSlider({50, 130, 200, 30}, speed, 0, 10);
#pragma once

#include <string_view>

namespace Vyperon {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GuiRect&) const = default;
};

// How a control writes its text.
struct GuiStyle {
    // In design units; 0 fits the text to the control's height.
    float fontSize = 0;
};

class ImmediateGui {
public:
    // True in the frame after the player pressed it.
    static bool Button(const GuiRect& place, std::string_view text, const GuiStyle& style = {});
    static void Label(const GuiRect& place, std::string_view text, const GuiStyle& style = {});
    // The value that the player chose, else the one given, kept between the two ends.
    static float HorizontalSlider(const GuiRect& place, float value, float leftValue, float rightValue);
    static float VerticalSlider(const GuiRect& place, float value, float topValue, float bottomValue);
    // The new state: flipped in the frame after the player pressed it.
    static bool Toggle(const GuiRect& place, bool value, std::string_view text, const GuiStyle& style = {});
};

} // namespace Vyperon
