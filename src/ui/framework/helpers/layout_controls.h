// Small components that lay out, size and guard the widgets that they sit on.
#pragma once

#include "engine/core/enum.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// Scales each child a step more than the one before.
class SizeControl final : public Component {
public:
    float Size_Basic = 1, Size_Progressive = 0;
    VY_FIELDS(Size_Basic, Size_Progressive)

    float NowSize(int index) const { return Size_Basic + Size_Progressive * static_cast<float>(index); }
    void UpdateSize();

    void OnFrame() override { UpdateSize(); }
};

// Stacks the children at a spacing that grows from the third on.
class GridControl final : public Component {
public:
    Vec2 Pos_Basic;
    float Spacing_Basic = 0, Spacing_Progressive = 0;
    VY_FIELDS(Pos_Basic, Spacing_Basic, Spacing_Progressive)

    float NowProgressiveSpacing(int index) const;
    float NowSpacing(int index) const;
    void UpdateSpacing();

    void OnFrame() override { UpdateSpacing(); }
};

// Grows its rectangle with the number of children.
class FrameSizeControl final : public Component {
public:
    VY_NESTED_ENUM(EExpansionType, int, Horizontal, Vertical);

    EExpansionType ExpansionType{};
    float BasicSize = 0, ChildSize = 0;
    int AtLeastHaveChildAffectFrame = 0;
    // Children in a row.
    int NumsOfChildSize = 1;
    VY_FIELDS(ExpansionType, BasicSize, ChildSize, AtLeastHaveChildAffectFrame, NumsOfChildSize)

    void SetFrameSize();

    void OnFrame() override { SetFrameSize(); }
};

// Tells which scroll arrows a list needs. It sits on a scrolling view, or on content that moves.
class FrameSizeCkeck final : public Component {
public:
    VY_NESTED_ENUM(EScrollType, int, Horizontal, Vertical);
    VY_NESTED_ENUM(EArrow, int, None, Up, Down, UpAndDown);

    float OneRange = 0, BasicRange = 50, AllRange = 440;
    int AtLeastHaveChildAffectFrame = 0;
    EScrollType NowScrollType{};
    VY_FIELDS(OneRange, BasicRange, AllRange, AtLeastHaveChildAffectFrame, NowScrollType)

    EArrow NowArrow = EArrow::None;

    EArrow Check();

    void OnFrame() override { NowArrow = Check(); }
};

// Fits the width of a name plate to its text.
class ImageNameSetter final : public Component {
public:
    Handle<TextWidget> Text_Target;
    float Length_OneFont = 0;
    VY_FIELDS(Text_Target, Length_OneFont)

    void CheckLength();

    void OnFrame() override { CheckLength(); }
};

// Puts its drop-down back to one option whenever it is shown.
class DropdownControl final : public Component {
public:
    bool Use_ForIndex = true;
    int Index_DefaultOption = 0;
    VY_FIELDS(Use_ForIndex, Index_DefaultOption)

    void UseSetterIndex();

    void OnEnabled() override;
};

// Keeps its button from being pressed again for a while.
class ButtonTouchControl final : public Component {
public:
    bool IsLimitRepeatedClick = false;
    float TimeInterval = 0;
    VY_FIELDS(IsLimitRepeatedClick, TimeInterval)

    void OnClick();
    void EnabledButton() { button_->SetInteractable(true); }

    void OnCreated() override;

private:
    Handle<ButtonWidget> button_;
};

// Hides its object a while after each showing.
class CloseObj final : public Component {
public:
    float CloseDelay = 0;
    VY_FIELDS(CloseDelay)

    void CloseMe() { Object().SetActive(false); }

    void OnEnabled() override { RestartInvoke("CloseMe", CloseDelay, &CloseObj::CloseMe); }
};

// Keeps its object across scenes. The first one stays, and a copy that a later scene brings destroys itself.
class Canvas_UITheme final : public Component {
public:
    void OnCreated() override;
};

// Logs what a component's data lacks and switches the component off, so that the line comes once.
void SkipForLackOf(Component& component, std::string_view what);

} // namespace Vyperon
