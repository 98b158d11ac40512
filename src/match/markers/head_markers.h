// Pieces of UI that stay over things in the match's world: screen markers, faces and pooled icons.
#pragma once

#include "engine/core/enum.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// Keeps its widget over a world object. Its parent's pivot must be the middle of the screen.
class LockGameObject final : public Component {
public:
    // A target that is off screen hides the marker, or holds it within a box or a circle.
    VY_NESTED_ENUM(LookMod, int, None, Box, Circle);

    // In pixels and in canvas units. Both follow the window.
    static inline Vec2 ScreenSize, CanvasRect;

    Handle<SceneObject> Target;
    Vec2 offset;
    LookMod _LookMod = LookMod::None;
    float LookF = 0; // the margin kept from the edge
    VY_FIELDS(Target, offset, _LookMod, LookF)

    // Whether the marker was pulled in from its target's true place.
    bool Out = false;

    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    static void MeasureScreen();
    Vec2 Clamp(Vec2 position, Vec2 size) const;
    void Show(bool isShown);

    Handle<CanvasGroup> canvasGroup;
    Handle<Graphic> maskableGraphic;
};

// A face that pops up on a head marker.
class DudavIzaveHeadUI_Face final : public Component {
public:
    Handle<ImageWidget> Image;
    std::vector<std::string> FaceIms;
    float MaxScale = 0.5f;
    VY_FIELDS(Image, FaceIms, MaxScale)

    // An earlier call still hides the face when its own time is up.
    void Play(int index, float seconds);
    // A negative number hides it.
    void OnOff(int n);
};

// Holds the icons over characters. A later layer draws above an earlier one.
class CharacterStatusCanvas final : public Component {
public:
    static constexpr int LayerQuantity = 2;
    static inline Handle<CharacterStatusCanvas> Instance;
    static inline Handle<Vyperon::Canvas> Canvas;

    std::array<Handle<SceneObject>, LayerQuantity> Layers;
    Handle<Widget> RectTransform;

    // A pooled copy of the icon on that layer. Null without an icon or a canvas.
    static SceneObject* TakeIcon(const Template& icon, int layer, const Vec3& position);

    void OnCreated() override;
    void OnStart() override;
};

// Shows an icon over its object for a time, smaller as the camera is farther away.
class ShowHeadUI final : public Component {
public:
    Template ShowIconOBJ;
    Vec3 HeadUI_Offset;
    bool IsHaveEndTime = true;
    float HeadUI_Time = 99;
    bool IsShowWhenEnabled = false;
    float SSize = 2, MinSize = 0.1f;
    Handle<Camera> LookCamera; // the main one when unset
    VY_FIELDS(ShowIconOBJ, HeadUI_Offset, IsHaveEndTime, HeadUI_Time, IsShowWhenEnabled, SSize, MinSize, LookCamera)

    // Gives the icon, which is null without a template.
    SceneObject* Play();
    bool IsPlay() const { return HeadUI_ICON; }
    void Stop();
    void SetFollow(SceneObject* target) { FollowTarget = target; }
    SceneObject* GetHeadUI() const { return HeadUI_ICON; }

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Draw(const Camera& camera);
    void PutIconBack();

    Handle<SceneObject> HeadUI_ICON, FollowTarget;
    double HeadUI_ICON_TimeN = 0;
    float Scaling = 1;
};

} // namespace Vyperon
