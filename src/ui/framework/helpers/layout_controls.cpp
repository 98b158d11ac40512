/*
 * Most of these components work out a size or position from the child count, child index or text
 * and apply it again on each frame, so changes show without any notice. The others act when
 * created, enabled or clicked. A component that lacks what it needs goes through SkipForLackOf,
 * which ends its frame updates too.
 */
#include "ui/framework/helpers/layout_controls.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

namespace {

// A Latin letter or a digit, as a share of a full character.
constexpr float kNarrowWidth = 0.7f;

} // namespace

void SkipForLackOf(Component& component, std::string_view what) {
    Log::Warning("{} lacks {}", component.Object().Name(), what);
    component.SetEnabled(false);
}

void SizeControl::UpdateSize() {
    for (int i = 0; i < Object().ChildCount(); ++i)
        Object().Child(i).SetLocalScale({NowSize(i), NowSize(i), 1});
}

// The extra is squared: with a step of 2, children 0 and 1 get 0, child 2 gets 4 and child 3 gets
// 16. A negative step therefore widens the spacing too.
float GridControl::NowProgressiveSpacing(int index) const {
    const float extra = Spacing_Progressive * static_cast<float>(std::max(index - 1, 0));
    return extra * extra;
}

float GridControl::NowSpacing(int index) const {
    return Pos_Basic.y + Spacing_Basic * static_cast<float>(index) + NowProgressiveSpacing(index);
}

// Only y is set, and a child without a widget still takes up its index, which leaves a gap.
void GridControl::UpdateSpacing() {
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (Widget* child = Object().Child(i).Get<Widget>())
            child->SetAnchoredPosition({child->AnchoredPosition().x, NowSpacing(i)});
}

void FrameSizeControl::SetFrameSize() {
    Widget* frame = Object().Get<Widget>();
    if (!frame || NumsOfChildSize < 1)
        return SkipForLackOf(*this, frame ? "a row length above 0" : "a widget");
    const int count = Object().ChildCount();
    // Up to the threshold the frame keeps BasicSize. With one child in a row only those beyond it
    // count: 5 children and a threshold of 3 give 2 steps. Otherwise all children count in rows,
    // rounded up: 9 in rows of 4 give 3.
    const int steps = count <= AtLeastHaveChildAffectFrame ? 0
                      : NumsOfChildSize == 1               ? count - AtLeastHaveChildAffectFrame
                                                           : (count + NumsOfChildSize - 1) / NumsOfChildSize;
    Vec2 size = frame->Size();
    (ExpansionType == EExpansionType::Horizontal ? size.x : size.y) = BasicSize + ChildSize * static_cast<float>(steps);
    frame->SetSize(size);
}

FrameSizeCkeck::EArrow FrameSizeCkeck::Check() {
    Widget* widget = Object().Get<Widget>();
    if (!widget || (NowScrollType != EScrollType::Horizontal && NowScrollType != EScrollType::Vertical)) {
        SkipForLackOf(*this, widget ? "a direction: 請選擇捲動類型" : "a widget");
        return EArrow::None;
    }
    auto* view = dynamic_cast<ScrollWidget*>(widget);
    const int count = view ? view->Count() : Object().ChildCount();
    if (count < AtLeastHaveChildAffectFrame)
        return EArrow::None;
    // With OneRange 100, BasicRange 50, a threshold of 3 and 5 children this is 350: a position
    // above 250 gives Up, one below 50 Down, and the rest both.
    AllRange = OneRange * static_cast<float>(count - AtLeastHaveChildAffectFrame + 1) + BasicRange;
    const Vec2 offset = view ? view->Offset() : widget->AnchoredPosition();
    const float position = NowScrollType == EScrollType::Horizontal ? offset.x : offset.y;
    return position > AllRange - OneRange ? EArrow::Up : position < OneRange / 2 ? EArrow::Down : EArrow::UpAndDown;
}

void ImageNameSetter::CheckLength() {
    Widget* plate = Object().Get<Widget>();
    if (!plate || !Text_Target)
        return SkipForLackOf(*this, plate ? "a text" : "a widget");
    const std::string text = Text_Target->Text();
    // Bytes of 128 and up belong to longer UTF-8 characters and are left out here.
    const auto narrow =
        std::ranges::count_if(text, [](unsigned char byte) { return byte < 128 && std::isalnum(byte); });
    // Two letters and one Chinese character make 3 - 0.3 * 2 = 2.4 characters.
    const float characters =
        static_cast<float>(CountCodePoints(text)) - (1 - kNarrowWidth) * static_cast<float>(narrow);
    plate->SetSize({Length_OneFont * characters, plate->Size().y});
}

void DropdownControl::OnEnabled() {
    if (Use_ForIndex)
        UseSetterIndex();
}

void DropdownControl::UseSetterIndex() {
    if (auto* dropdown = Object().Get<DropdownWidget>())
        dropdown->SetValue(Index_DefaultOption);
    else
        SkipForLackOf(*this, "a drop-down");
}

void ButtonTouchControl::OnCreated() {
    if (!(button_ = Object().Get<ButtonWidget>()))
        return SkipForLackOf(*this, "a button");
    button_->OnClick.Add(this, &ButtonTouchControl::OnClick);
}

void ButtonTouchControl::OnClick() {
    if (!IsLimitRepeatedClick)
        return;
    button_->SetInteractable(false);
    // Restarting keeps a single pending call that enables the button again.
    RestartInvoke("EnabledButton", TimeInterval, &ButtonTouchControl::EnabledButton);
}

void Canvas_UITheme::OnCreated() {
    // The count includes this one, so above 1 means that another already exists.
    if (UIWorld::FindCount<Canvas_UITheme>() > 1)
        Object().DestroyNow();
    else
        Object().KeepAcrossScenes();
}

} // namespace Vyperon
