/*
 * Turns update delays into a sprite, presses into hold events and drags into a bounded stick
 * position.
 */
#include "match/control/input_widgets.h"

#include "engine/ui/widgets.h"

namespace Vyperon {

void PinTest::PinUpdate(float seconds) {
    static constexpr std::array kWorseFromSeconds = {0.15f, 0.3f, 1.0f};
    // A bound belongs to the worse level: 0.15 gives level 1, and 1.0 gives level 3.
    const std::ptrdiff_t level = std::ranges::upper_bound(kWorseFromSeconds, seconds) - kWorseFromSeconds.begin();
    if (instance_ && std::exchange(instance_->shown_, level) != level)
        instance_->Object().Get<ImageWidget>()->SetSprite(instance_->Ims[level]);
}

void ButtonStatus::OnPointerDown(const PointerEvent&) {
    OnBeginDrag_.Raise();
    // Cancels a pending hold, so a new press starts its time afresh.
    CancelCalls();
    if (IsUseOnDrag)
        CallLater("Hold", OnDrag_Time, [this] { OnDragTime_Event.Raise(); });
}

void ButtonStatus::OnPointerExit(const PointerEvent&) {
    OnEndDrag_.Raise();
    CancelCalls();
}

void ScrollCircle::OnStart() {
    mRadius = Object().Get<Widget>()->Size().x / 2;
}

void ScrollCircle::OnPointerDown(const PointerEvent& event) {
    // Keeping this offset stops the content from jumping to the finger: gripped 10 units off
    // centre and dragged to 30, it moves to 20.
    grip_ = Vec2(content->LocalPosition()) - Object().Get<Widget>()->ScreenToLocal(event.Position);
}

void ScrollCircle::OnDrag(const PointerEvent& event) {
    const Vec2 wanted = Object().Get<Widget>()->ScreenToLocal(event.Position) + grip_;
    content->SetLocalPosition({Math::ClampLength(wanted, mRadius), 0});
}

} // namespace Vyperon
