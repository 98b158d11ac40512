/*
 * Projects points of the world onto the canvas and keeps pieces of UI there. Screen markers are
 * placed in physics steps and may be held at an edge; icons are placed each frame and shrink with
 * distance. Icons come from a pool and hang on the layers of one shared status canvas, so that
 * canvas must exist before an icon can be taken. An icon goes back to the pool when its time is
 * over or its owner is disabled. Faces just grow and shrink by a tween.
 */
#include "match/markers/head_markers.h"

#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

#include <fmt/core.h>

#include <limits>

namespace Vyperon {
namespace {

constexpr float kFacePopSeconds = 0.2f;
constexpr float kSmallestReadableScale = 0.4f;

// In canvas units around the middle. What lies behind the camera would be mirrored, and goes far out on its own side.
Vec2 CanvasPlaceOf(const Camera& camera, const Vec3& world, Vec2 canvasSize) {
    const Vec3 viewport = camera.WorldToViewport(world);
    // Viewport places run from 0 to 1, so 0.75 across a canvas 1000 wide becomes 250 right of the
    // middle. For a point behind the camera the direction is turned round and the length set to
    // ten canvas widths, here 10000.
    const Vec2 place = (Vec2(viewport) - 0.5f) * canvasSize;
    return viewport.z > 0 ? place : Math::Normalized(place) * (-10 * canvasSize.x);
}

} // namespace

void LockGameObject::MeasureScreen() {
    ScreenSize = Screen::Size();
    CanvasRect = Canvas::StageSize();
}

void LockGameObject::OnCreated() {
    MeasureScreen();
    canvasGroup = Object().Get<CanvasGroup>();
    maskableGraphic = Object().Get<Graphic>();
}

void LockGameObject::OnPhysicsStep() {
    const Camera* camera = Camera::Main();
    // A dead snake's head waits in a pool, switched off.
    if (!camera || !Target || !Target->IsActive()) {
        Out = false;
        return Show(false);
    }
    // Measured anew each step, because the window can change its size during a match.
    MeasureScreen();
    const Vec2 size = Object().Get<Widget>()->Size();
    const Vec2 wanted = CanvasPlaceOf(*camera, Target->Position(), CanvasRect) + offset;
    const Vec2 position = Clamp(wanted, size);
    // An exact comparison is enough, since a place within reach comes back unchanged. Mode None
    // never pulls a marker in, so Out stays false there.
    Out = position != wanted;
    // The margin is the marker's whole size: on a canvas 1000 wide, one that is 100 wide is hidden
    // once its middle is more than 600 from the centre.
    const bool isInSight = glm::all(glm::lessThanEqual(glm::abs(position), CanvasRect / 2.0f + size));
    Show(isInSight);
    if (isInSight)
        Object().SetLocalPosition({position, 0});
}

Vec2 LockGameObject::Clamp(Vec2 position, Vec2 size) const {
    // Half the canvas less half the marker and the margin: (1000 - 100) / 2 - 20 = 430. The floor
    // of zero keeps the bounds in order when the marker is larger than the canvas, and then holds
    // it in the middle.
    const Vec2 reach = glm::max((CanvasRect - size) / 2.0f - LookF, 0.0f);
    switch (_LookMod) {
    case LookMod::Box:
        return glm::clamp(position, -reach, reach);
    case LookMod::Circle:
        // The circle's radius comes from the height alone.
        return Math::ClampLength(position, reach.y);
    default:
        return position;
    }
}

// Hides by alpha or by the graphic, never by switching the object off, so the physics steps go on
// and can show it again.
void LockGameObject::Show(bool isShown) {
    if (canvasGroup)
        canvasGroup->SetAlpha(isShown ? 1 : 0);
    else if (maskableGraphic)
        maskableGraphic->SetEnabled(isShown);
}

void DudavIzaveHeadUI_Face::Play(int index, float seconds) {
    OnOff(index);
    CallLater("Hide", seconds, [this] { OnOff(-1); });
}

void DudavIzaveHeadUI_Face::OnOff(int n) {
    if (n >= 0) {
        // Starts from nothing, so that the tween below makes the face grow. Hiding skips this
        // block and shrinks it from its present size.
        Object().SetLocalScale(Vec3(0));
        // Throws for an index beyond the list.
        Image->SetSprite(FaceIms.at(n));
        Object().SetActive(true);
    }
    Tweens::Scale(Object(), Vec3(n >= 0 ? MaxScale : 0), kFacePopSeconds);
}

void CharacterStatusCanvas::OnCreated() {
    // The first canvas stays; a later one removes itself before it makes layers.
    if (Instance)
        return Object().Destroy();
    Instance = this;
    Canvas = Object().GetInParents<Vyperon::Canvas>();
    // Created in rising order, because later siblings are drawn above earlier ones.
    for (int i = 0; i < LayerQuantity; ++i) {
        Layers[i] = &SceneObject::Create(fmt::format("Layer{}", i), &Object());
        Layers[i]->Add<Widget>();
    }
}

void CharacterStatusCanvas::OnStart() {
    if ((RectTransform = Object().Get<Widget>()))
        RectTransform->SetAnchoredPosition({0, 27});
}

SceneObject* CharacterStatusCanvas::TakeIcon(const Template& icon, int layer, const Vec3& position) {
    return icon && Instance ? &EffectPool::Take(icon, position, {}, Instance->Layers.at(layer)) : nullptr;
}

// While an icon is showing, another call returns that icon and leaves its end time alone.
SceneObject* ShowHeadUI::Play() {
    if (HeadUI_ICON)
        return HeadUI_ICON;
    // Unseen until it has been drawn in its place.
    if ((HeadUI_ICON = CharacterStatusCanvas::TakeIcon(ShowIconOBJ, 0, {})))
        HeadUI_ICON->SetLocalScale(Vec3(0));
    // Infinity is never reached by the clock, so such an icon stays until Stop or until the
    // component is disabled.
    HeadUI_ICON_TimeN = IsHaveEndTime ? Time::Now() + HeadUI_Time : std::numeric_limits<double>::infinity();
    return HeadUI_ICON;
}

void ShowHeadUI::Stop() {
    // The icon goes back in the next OnFrame, not at once.
    HeadUI_ICON_TimeN = Time::Now();
}

void ShowHeadUI::OnEnabled() {
    if (IsShowWhenEnabled)
        Play();
}

void ShowHeadUI::OnFrame() {
    // Moves before drawing, so that the icon uses this frame's place.
    if (FollowTarget)
        Object().SetPosition(FollowTarget->Position());
    if (!HeadUI_ICON)
        return;
    if (HeadUI_ICON_TimeN <= Time::Now())
        PutIconBack();
    else if (const Camera* camera = LookCamera ? LookCamera.Get() : Camera::Main())
        Draw(*camera);
}

void ShowHeadUI::Draw(const Camera& camera) {
    // Distance 16 gives 1.1 - 0.5 = 0.6, and with SSize 2 a scale of 1.2. Beyond 28.8 the scale
    // falls below 0.4 and the icon drops straight to MinSize.
    Scaling = 1.1f - glm::distance(camera.Object().Position(), Object().Position()) / 32;
    const float scale = SSize * Scaling;
    HeadUI_ICON->SetLocalPosition({CanvasPlaceOf(camera, Object().Position() + HeadUI_Offset, Canvas::StageSize()), 0});
    HeadUI_ICON->SetLocalScale(Vec3(scale < kSmallestReadableScale ? MinSize : scale));
}

void ShowHeadUI::OnDisabled() {
    // Forgets the target, so SetFollow is needed again after the component is enabled.
    FollowTarget = nullptr;
    PutIconBack();
}

void ShowHeadUI::PutIconBack() {
    // Empties the handle first, so a second call finds nothing and the icon isn't returned twice.
    if (SceneObject* icon = std::exchange(HeadUI_ICON, nullptr))
        EffectPool::Return(*icon);
}

} // namespace Vyperon
