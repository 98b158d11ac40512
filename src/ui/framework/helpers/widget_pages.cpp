/*
 * Builds tweens for pages and their marked elements once at start, then plays them forwards or
 * backwards by page index; the other components here recolour, place or scroll widgets frame by
 * frame. initPage fills twcList in step with pageList and each uitList in step with its elements,
 * leaving empty handles where there is nothing to play. GoToPage depends on those equal positions
 * and skips the empty handles. The per-frame components work from what their own OnStart stored,
 * so a later change to those sources is not picked up unless the frame method reads it again.
 */
#include "ui/framework/helpers/widget_pages.h"

#include "engine/render/camera.h"
#include "engine/ui/widget_tweens.h"

namespace Vyperon {

namespace {

constexpr float kPageSeconds = 0.5f;
// The slides are distances added to the resting position, while kGrowFrom is a factor on the
// resting scale: an element of scale 2 starts at 0.6.
constexpr float kVerticalSlide = 300, kHorizontalSlide = 500, kGrowFrom = 0.3f;

// An accelerating slide, t squared.
const Curve kSlideCurve{{{0, 0, 0, 0}, {1, 1, 2, 0}}};
// 3t - t^2 - t^3: it overshoots to about 1.27 and settles at 1.
const Curve kGrowCurve{{{0, 0, 0, 3}, {1, 1, -2, 0}}};

// An element on the middle line slides in from above or from the right.
float SideOf(float coordinate) {
    return coordinate < 0 ? -1.0f : 1.0f;
}

// The colour of a Graphic takes precedence over a CanvasGroup on the same object; a widget with
// neither counts as opaque.
float AlphaOf(Widget& widget) {
    if (auto* graphic = dynamic_cast<Graphic*>(&widget))
        return graphic->GetColor().a;
    const auto* group = widget.Object().Get<CanvasGroup>();
    return group ? group->Alpha() : 1.0f;
}

} // namespace

void UIManager::initPage() {
    twcList.clear();
    for (const Handle<Widget>& page : pageList) {
        // A missing page still takes a slot. Without it, every later fade would move down one
        // place and GoToPage would fade the wrong page.
        if (!page) {
            twcList.emplace_back();
            continue;
        }
        auto& fade = page->Object().Add<TweenWidgetColor>();
        // The page's present colour is where the fade ends, so it has to be read before the tween
        // starts to change it.
        fade.to = fade.Value();
        fade.from = Color{0, 1, 0, 0};
        fade.duration = kPageSeconds;
        twcList.emplace_back(&fade);
    }
    for (PageView& view : pageViewList) {
        view.uitList.clear();
        for (const Handle<Widget>& element : view.tweenPageList) {
            TweenComponent* tween = element ? MakeElementTween(*element) : nullptr;
            if (tween)
                tween->SetEnabled(false);
            view.uitList.emplace_back(tween);
        }
    }
}

// Takes the element's present place or scale as its rest and then moves it to the start. A second
// call on the same element would therefore mistake the start for the rest. The markers are tried
// in turn and the first match wins, so a name with both a vertical and a scale marker only slides.
TweenComponent* UIManager::MakeElementTween(Widget& element) {
    SceneObject& object = element.Object();
    const Vec2 place = element.CanvasPosition();
    const std::string& name = object.Name();
    const auto slide = [&](Vec3 by) -> TweenComponent* {
        auto& tween = object.Add<TweenPosition>();
        tween.to = object.LocalPosition();
        tween.from = tween.to + by;
        tween.animationCurve = kSlideCurve;
        tween.duration = kPageSeconds;
        // Moved by hand because initPage disables the tween; otherwise the element would show at
        // rest until its page is first played.
        object.SetLocalPosition(tween.from);
        return &tween;
    };
    if (name.find("positionVertical_tween") != std::string::npos)
        return slide({0, SideOf(place.y) * kVerticalSlide, 0});
    if (name.find("positionHorizontal_tween") != std::string::npos)
        return slide({SideOf(place.x) * kHorizontalSlide, 0, 0});
    if (name.find("scale_tween") != std::string::npos) {
        auto& tween = object.Add<TweenScale>();
        tween.to = object.LocalScale();
        tween.from = tween.to * kGrowFrom;
        tween.animationCurve = kGrowCurve;
        tween.duration = kPageSeconds;
        object.SetLocalScale(tween.from);
        return &tween;
    }
    return nullptr;
}

void UIManager::GoToPage(int _index) {
    const auto play = [](const Handle<TweenComponent>& tween, bool forward) {
        if (tween)
            forward ? tween->PlayForward() : tween->PlayReverse();
    };
    for (std::size_t i = 0; i < pageList.size(); ++i) {
        const bool isChosen = static_cast<int>(i) == _index;
        // The lists are filled separately from pageList and can be shorter, so each index is
        // checked before use.
        if (i < twcList.size())
            play(twcList[i], isChosen);
        if (i < pageViewList.size())
            for (const Handle<TweenComponent>& tween : pageViewList[i].uitList)
                play(tween, isChosen);
    }
}

void WidgetAlphaToLightness::OnStart() {
    if (auto* texture = Object().Get<TextureWidget>())
        chColor = texture->GetColor();
}

void WidgetAlphaToLightness::OnFrame() {
    if (auto* texture = Object().Get<TextureWidget>()) {
        const float alpha = texture->GetColor().a;
        // Scales the colour kept at start, not the current one, which would darken further each
        // frame: at alpha 0.5 a red of 0.8 stays at 0.4 instead of falling on to 0.2.
        texture->SetColor({chColor.r * alpha, chColor.g * alpha, chColor.b * alpha, alpha});
    }
}

void SingleWidgetAlphaToLightness::OnStart() {
    wdg = Object().Get<Widget>();
    texList.clear();
    for (TextureWidget* texture : Object().GetAllInChildren<TextureWidget>())
        texList.emplace_back(texture);
}

void SingleWidgetAlphaToLightness::OnFrame() {
    if (texList.empty() || !wdg)
        return;
    const float lightness = AlphaOf(*wdg);
    // The grey replaces the texture's own colour instead of multiplying it: an alpha of 0.25 gives
    // 0.25 in all three channels, whatever was there before.
    for (const Handle<TextureWidget>& texture : texList)
        if (texture)
            texture->SetColor({lightness, lightness, lightness, texture->GetColor().a});
}

void WidgetFollowCharacter::OnStart() {
    // Place divides by these values, so they must be set before it runs.
    screenSize = Screen::Size();
    screenRatio = screenSize.x / screenSize.y;
    if (character)
        Place();
}

void WidgetFollowCharacter::OnFrame() {
    if (!character) {
        Object().Destroy();
        return;
    }
    screenSize = Screen::Size();
    screenRatio = screenSize.x / screenSize.y;
    Place();
}

// Callers make sure that character exists. Without a main camera the widget stays where it is.
void WidgetFollowCharacter::Place() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    screenPoint = Vec2(camera->WorldToScreen(character->Position()));
    const float designHeight = Canvas::StageSize().y;
    // Turns pixels into stage units around the centre, with the width taken from the height and
    // the screen's ratio. On a 2000 by 1000 screen with a stage height of 800, the point (1500,
    // 500) gives x = 0.25 * 800 * 2 = 400 and y = 0.
    const Vec3 place((screenPoint.x / screenSize.x - 0.5f) * designHeight * screenRatio,
                     (screenPoint.y / screenSize.y - 0.5f) * designHeight, 0);
    Object().SetLocalPosition(place + offset);
}

void WidgetParaUI::OnStart() {
    if (auto* texture = Object().Get<TextureWidget>()) {
        const Vec2 size = texture->Size();
        // Leaves room for the shift on both sides at an acceleration of 1: with paraDis 15 and a
        // depth of 1.5, a width of 400 becomes 445.
        tmpW = size.x + std::floor(WidgetParaUIHost::paraDis * 2 * std::abs(depthDistance));
        texture->SetSize({tmpW, size.y});
    }
    const Vec3 home = Object().LocalPosition();
    chX = toX = home.x;
    chY = toY = home.y;
    chZ = toZ = home.z;
}

void WidgetParaUIHost::OnStart() {
    nList.clear();
    for (WidgetParaUI* layer : Object().GetAllInChildren<WidgetParaUI>())
        nList.emplace_back(layer);
}

void WidgetParaUIHost::OnFrame() {
    const Vec3 acceleration = Input::Acceleration();
    accX = acceleration.x, accY = acceleration.y, accZ = acceleration.z;
    const Vec2 screen = Screen::Size();
    for (const Handle<WidgetParaUI>& layer : nList) {
        if (!layer)
            continue;
        // Measured from the home place each time, so shifts never add up. The layer moves against
        // the acceleration: 0.5 at depth 2 gives 15 units to the left, and the same on y gives 7.5
        // on a screen twice as wide as high.
        layer->toX = layer->chX - accX * paraDis * layer->depthDistance;
        layer->toY = layer->chY - accY * paraDis * layer->depthDistance * (screen.y / screen.x);
        layer->Object().SetLocalPosition({layer->toX, layer->toY, layer->toZ});
    }
}

void WidgetScrollTexture::OnPhysicsStep() {
    if (!uit)
        return;
    Vec4 rect = uit->UvRect();
    // Added once per step without regard to its length: a speed of 0.01 passes one whole texture
    // in 100 steps.
    rect.x += scrollSpeed.x;
    rect.y += scrollSpeed.y;
    uit->SetUvRect(rect);
}

} // namespace Vyperon
