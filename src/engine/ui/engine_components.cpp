/*
 * Fills a ComponentRegistry in one call: the audio, physics, render and tween modules each add
 * their own types, then the UI types are added here one by one.
 */
#include "engine/ui/engine_components.h"

#include "engine/audio/components.h"
#include "engine/physics/components.h"
#include "engine/render/components.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/components.h"
#include "engine/ui/widget_tweens.h"

namespace Vyperon {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterAudioComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterTweenComponents(registry);

    // The text is the name a type is registered under, separate from the C++ name. Scene and
    // template files depend on it, so renaming a class need not touch it.
    registry.Add<Widget>("Widget");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Layout>("Layout");
    registry.Add<ImageWidget>("ImageWidget");
    registry.Add<TextureWidget>("TextureWidget");
    registry.Add<TextWidget>("TextWidget");
    registry.Add<Shadow>("Shadow");
    registry.Add<Outline>("Outline");
    registry.Add<TextGradient>("TextGradient");
    registry.Add<ButtonWidget>("ButtonWidget");
    registry.Add<SliderWidget>("SliderWidget");
    registry.Add<InputWidget>("InputWidget");
    registry.Add<DropdownWidget>("DropdownWidget");
    registry.Add<ScrollWidget>("ScrollWidget");
    registry.Add<SkeletalGraphic>("SkeletalGraphic");
    registry.Add<VideoPlayer>("VideoPlayer");
    // These come from the UI's widget_tweens.h, so RegisterTweenComponents above is not what adds
    // them.
    registry.Add<TweenAlpha>("TweenAlpha");
    registry.Add<TweenColor>("TweenColor");
    registry.Add<TweenWidgetColor>("TweenWidgetColor");
}

} // namespace Vyperon
