// Small scene components that each animate one effect: followers, a line between two objects, the rebirth flash of
// the own snake, a pulsing fire colour, a spinning object, and collectable energy with its spawner.
#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"

namespace Vyperon {

class Material;
class Tween;

// Keeps up with a target's position and rotation through eased tweens; moves of under 1.5 units are not followed.
class DoFollow final : public Component {
public:
    Handle<SceneObject> target;
    // The position tween's time scale.
    float Speed = 1;
    VY_FIELDS(target, Speed)

    Vec3 targetLastPos{0}, targetLastRot{0};
    // Set, the next frame completes both tweens and stops following.
    bool IsKill = false;
    Handle<Tween> tween, tween2;

    void OnStart() override;
    void OnFrame() override;
};

// A line from one object to another, raised a little off the ground, shown for a while after the object is enabled.
class LineRendererFollow final : public Component {
public:
    float ShowTime = 0;
    Handle<SceneObject> StartTarget, FollowTarget;
    Handle<::Vyperon::LineRenderer> LineRenderer;
    VY_FIELDS(ShowTime, StartTarget, FollowTarget, LineRenderer)

    double ShowTimeN = 0;

    void OnEnabled() override;
    void OnFrame() override;
};

// Stays where its target is.
class ExpressionFollow final : public Component {
public:
    Handle<SceneObject> target;
    VY_FIELDS(target)

    void OnFrame() override;
};

// The flash of the own snake after a paid rebirth: its tint materials swing from white to a bright gold twenty times.
// Nothing in the code starts it; a scene binds Play to a control or an animation.
class UI_setFeeReboot final : public Component {
public:
    float EndTime = 21;
    Color WColor = kWhite;
    ::Vyperon::Curve Curve = ::Vyperon::Curve::Linear(), Curve2 = ::Vyperon::Curve::Linear();
    VY_FIELDS(EndTime, WColor, Curve, Curve2)

    double EndTimeN = 0;
    bool IsPlay = false;

    void Play();
    void OnLateFrame() override;
};

// A fire colour that falls from ReColor to black, rests, then rises from black, on one material's "_FireColor".
class UI_Flow final : public Component {
public:
    std::shared_ptr<::Vyperon::Material> Material;
    Color ReColor;
    float BlackSpeed = 1, WhitPlayTime = 1, ClosedTime = 1;
    VY_FIELDS(Material, ReColor, BlackSpeed, WhitPlayTime, ClosedTime)

    double TimeN = 0;
    int stage = 0;
    Color BlackColor, WhiteColor;
    bool IsBlack = false, IsWhite = false;

    void OnStart() override;
    void OnFrame() override;

private:
    void SetFireColor(const Color& color) const;
};

// Hides every image called "specialUITex" on or below its object, hidden ones included, once there is one.
class UI_ForcedController final : public Component {
public:
    bool IsClose_specialUITex = false;
    VY_FIELDS(IsClose_specialUITex)

    void OnFrame() override;
};

// Only holds a canvas for whoever looks it up.
class UIWillRenderCanavasesTime final : public Component {
public:
    Handle<Canvas> Canvas2;
    VY_FIELDS(Canvas2)
};

// Spins about the vertical at 100 degrees a second.
class Rotate final : public Component {
public:
    Vec3 angle{0};

    void OnStart() override;
    void OnFrame() override;
};

// Energy that flies to its collector, bursts there and goes back to its pool.
class EnergyAssets final : public Component {
public:
    enum Stage { Waiting = 0, Flying = 1, Bursting = 2, Done = 3 };

    int ID = 0;
    Handle<SceneObject> MovingObject, Trail, Target;
    Template DisappearFX;
    Handle<SphereCollider> Collider;
    VY_FIELDS(ID, MovingObject, DisappearFX, Trail, Collider)

    float EndTimeN = 0;
    int stage = Waiting;

    void GetEnergy(SceneObject& collector);

    void OnStart() override;
    void OnDisabled() override;
    void OnFrame() override;
};

// Places energy at random in a rectangle of the ground, one at a time, until it has placed EnergyMax in its life.
class EnergyGeneration final : public Component {
public:
    Template EnergyObj;
    // The least and the most seconds between two.
    Vec2 SpawningTime{1, 2};
    int EnergyMax = 0;
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    VY_FIELDS(EnergyObj, SpawningTime, EnergyMax, MinX, MaxX, MinY, MaxY)

    double SpawningTimeN = 0;
    std::vector<Handle<SceneObject>> EnergyList;

    void OnFrame() override;
};

} // namespace Vyperon
