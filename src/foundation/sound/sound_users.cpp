/*
 * Turns clicks on a widget, or its being switched on, into requests for a sound by name.
 * AudioThemeUser can block itself for a delay after each sound, while the SoundPoolUser classes do
 * nothing when no pool exists.
 */
#include "foundation/sound/sound_users.h"

#include "foundation/sound/audio_theme.h"

namespace Vyperon {

void AudioThemeUser::OnPointerClick(const PointerEvent&) {
    if (!CanUsePlay || Type != EType::Click)
        return;
    AudioTheme::Inst->PlaySE(SourceName);
    if (RePlayDelay > 0) {
        CanUsePlay = false;
        // An older pending call would end the new silent time too early.
        CancelCalls("Allow");
        CallLater("Allow", RePlayDelay, [this] { CanUsePlay = true; });
    }
}

void SoundPoolUser::Play() const {
    if (SoundPoolBehavior::Inst)
        SoundPoolBehavior::Inst->Use(Name);
}

void SoundPoolUserByCanvas::Open() {
    // Marks the object as opened and yields the former state in one step, so only the first
    // opening can be silent.
    if (std::exchange(IsOpend, true) || !Open_InFirst)
        Play();
}

void SoundPoolUserByCanvas::OnEnabled() {
    if (MyUseType == UseType::Open)
        Open();
}

void SoundPoolUserByCanvas::OnPointerClick(const PointerEvent&) {
    if (MyUseType == UseType::Click)
        Play();
}

} // namespace Vyperon
