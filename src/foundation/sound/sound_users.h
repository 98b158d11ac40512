// Components that give a widget its sound.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"

namespace Vyperon {

// Plays through AudioTheme.
class AudioThemeUser final : public Component, public IPointerHandler {
public:
    VY_NESTED_ENUM(EType, int, Click);

    std::string SourceName;
    // Seconds after a sound in which clicks stay silent.
    float RePlayDelay = 0;
    EType Type = EType::Click;
    bool CanUsePlay = true;
    VY_FIELDS(SourceName, RePlayDelay, Type, CanUsePlay)

    void OnPointerClick(const PointerEvent&) override;
};

// Plays through SoundPoolBehavior, if there is one.
class SoundPoolUser : public Component, public IPointerHandler {
public:
    std::string Name;
    VY_FIELDS(Name)

    void OnPointerClick(const PointerEvent&) override { Play(); }

protected:
    void Play() const;
};

// The same, on a click or whenever its object is switched on.
class SoundPoolUserByCanvas final : public SoundPoolUser {
public:
    VY_NESTED_ENUM(UseType, int, Click, Open);

    UseType MyUseType = UseType::Click;
    // The object starts switched on, and that first time makes no sound.
    bool Open_InFirst = false;
    VY_FIELDS_WITH_BASE(SoundPoolUser, MyUseType, Open_InFirst)

    bool IsOpend = false;

    void Open();

    void OnEnabled() override;
    void OnPointerClick(const PointerEvent&) override;
};

} // namespace Vyperon
