/*
 * Runs one shared info box: buttons hand it their object and text through Inst, and it places
 * itself there until a press, a second request or a loaded scene hides it.
 */
#include "ui/framework/helpers/info_window.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/text/term_store.h"
#include "foundation/util/mouse_touch_area.h"
#include "ui/framework/helpers/layout_controls.h"

namespace Vyperon {

void UIInfoWindow::OnCreated() {
    if (Inst)
        return Object().DestroyNow();
    // Inst is set only after this check, so Show and Hide can use the text without testing it.
    if (!Text_Context)
        return SkipForLackOf(*this, "a text");
    Inst = this;
    Hide();
    Scenes::Loaded().Add(this, [this](const std::string&, LoadMode) { Hide(); });
}

void UIInfoWindow::Show(const SceneObject& requester, std::string_view context) {
    if (IsUsing || isClosingPress_)
        return Hide();
    IsUsing = true;
    shownInFrame_ = Time::FrameCount();
    Object().SetPosition(requester.Position());

    using enum MouseTouchArea::ETouchArea;
    // The pivot is 1 on the side where the finger is: Right_Top gives (1, 1), Left_Bottom (0, 0).
    // On Error the last pivot stays.
    if (const auto area = Object().GetOrAdd<MouseTouchArea>().GetTouchArea(); area != Error)
        Text_Context->Pivot = Vec2(area == Right_Top || area == Right_Mid || area == Right_Bottom,
                                   area == Left_Top || area == Mid_Top || area == Right_Top);
    Text_Context->SetAnchoredPosition({});
    // A backslash followed by n, typed in the data, becomes a real line break.
    Text_Context->SetText(ReplaceAll(context, "\\n", "\n"));
    Text_Context->Object().SetActive(true);
}

void UIInfoWindow::Hide() {
    IsUsing = false;
    Text_Context->Object().SetActive(false);
}

// A box shown in frame 100 ignores a press in frame 101 and closes from 102 on.
void UIInfoWindow::OnFrame() {
    // A quick tap is seen here only after its click has opened the box.
    if (IsUsing && Input::PointerPressed() && Time::FrameCount() > shownInFrame_ + 1) {
        Hide();
        isClosingPress_ = true;
    }
    isClosingPress_ = isClosingPress_ && Input::PointerHeld();
}

void UIInfoWindowUser::OnCreated() {
    auto* button = Object().Get<ButtonWidget>();
    if (!button)
        return SkipForLackOf(*this, "a button");
    // Box and text are looked up at the click, not here, so either may change meanwhile.
    button->OnClick.Add(this, [this] {
        if (IsEnabled() && UIInfoWindow::Inst)
            UIInfoWindow::Inst->Show(Object(), Text());
    });
}

std::string UIInfoWindowTermUser::Text() const {
    return "<b>" + LocalizationLgg::GetText(ID_Title) + "</b>\n" + LocalizationLgg::GetText(ID_Context);
}

} // namespace Vyperon
