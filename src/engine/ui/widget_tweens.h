// Tween components for widgets.
#pragma once

#include "engine/tween/tween_component.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// The colour of its object's picture or text.
class TweenColor final : public ValueTweenComponent<Color> {
public:
    Color Value() override { return Target().GetColor(); }
    void SetValue(const Color& value) override { Target().SetColor(value); }

private:
    Graphic& Target() const { return *Handle<Graphic>(Object().Get<Graphic>()); }
};

// The colour of a whole widget: the tint of its picture or text, when it has one, and the alpha of all below it.
class TweenWidgetColor final : public ValueTweenComponent<Color> {
public:
    Color Value() override {
        auto* graphic = Object().Get<Graphic>();
        return (graphic ? graphic->GetColor() : kWhite).WithAlpha(Group().Alpha());
    }
    // The picture keeps its own alpha.
    void SetValue(const Color& value) override {
        if (auto* graphic = Object().Get<Graphic>())
            graphic->SetColor(value.WithAlpha(graphic->GetColor().a));
        Group().SetAlpha(Math::Clamp01(value.a));
    }

private:
    CanvasGroup& Group() const { return Object().GetOrAdd<CanvasGroup>(); }
};

// Fades its object's widget with all below it.
class TweenAlpha final : public ValueTweenComponent<float> {
public:
    TweenAlpha() { from = to = 1; }

    float Value() override { return Object().GetOrAdd<CanvasGroup>().Alpha(); }
    void SetValue(const float& value) override { Object().GetOrAdd<CanvasGroup>().SetAlpha(Math::Clamp01(value)); }
};

} // namespace Vyperon
