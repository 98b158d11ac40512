// The game's own tween components, each of which drives one property of its object.
#pragma once

#include "engine/math/color.h"
#include "engine/tween/tween_component.h"

namespace Vyperon {

class Light;
class ParticleSystem;
class Renderer;
class SphereCollider;
class TextWidget;
class Widget;

// One coordinate of the position. The curve may carry it beyond `from` and `to`. A widget that stretches between its
// anchors is moved in world space only.
class TweenCoordinate : public ValueTweenComponent<float> {
public:
    bool worldSpace = false;
    VY_FIELDS_WITH_BASE(ValueTweenComponent<float>, worldSpace)

    float Value() override { return Position()[axis_]; }
    void SetValue(const float& value) override;
    void OnCreated() override;

protected:
    explicit TweenCoordinate(int axis) : axis_(axis) {}

private:
    Vec3 Position() const { return worldSpace ? Object().Position() : Object().LocalPosition(); }

    int axis_;
    Handle<Widget> mRect;
};

template <class Self, int Axis>
class TweenAlong : public TweenCoordinate {
public:
    TweenAlong() : TweenCoordinate(Axis) {}

    static Self& Begin(SceneObject& object, float duration, float target, bool inWorldSpace = false) {
        object.GetOrAdd<Self>().worldSpace = inWorldSpace;
        return BeginTo<Self>(object, duration, target);
    }
};

class TweenPositionX final : public TweenAlong<TweenPositionX, 0> {};
class TweenPositionY final : public TweenAlong<TweenPositionY, 1> {};
class TweenPositionZ final : public TweenAlong<TweenPositionZ, 2> {};

// The colours of all renderers at and below the object. Each renderer gets a material of its own.
class TweenRendererColor final : public ValueTweenComponent<Color> {
public:
    static TweenRendererColor& Begin(SceneObject& object, float duration, const Color& target) {
        return BeginTo<TweenRendererColor>(object, duration, target);
    }

    // The first renderer's colour, or black.
    Color Value() override;
    void SetValue(const Color& value) override;
    // The renderers are collected again at the next use.
    void ReCache() { mCached = false; }

private:
    void OnUpdate(float factor, bool) override { SetValue(Math::Lerp(from, to, factor)); }
    const std::vector<Handle<Renderer>>& Renderers();

    std::vector<Handle<Renderer>> rndList;
    bool mCached = false;
};

// A number of another component on the same object, kept between `from` and `to`. Without that component it reads 0.
template <class Self, class Driven>
class TweenNumberOf : public ValueTweenComponent<float> {
public:
    TweenNumberOf() { from = to = 1; }

    static Self& Begin(SceneObject& object, float duration, float target) {
        return BeginTo<Self>(object, duration, target);
    }

    float Value() override { return Target() ? Read(*Target()) : 0; }
    void SetValue(const float& value) override {
        if (Target())
            Write(*Target(), value);
    }

protected:
    virtual float Read(const Driven& driven) const = 0;
    virtual void Write(Driven& driven, float value) const = 0;

private:
    void OnUpdate(float factor, bool) override { SetValue(Math::Lerp(from, to, factor)); }
    Driven* Target();

    Handle<Driven> driven_;
    bool mCached = false;
};

class TweenLightIntensity final : public TweenNumberOf<TweenLightIntensity, Light> {
    float Read(const Light& light) const override;
    void Write(Light& light, float value) const override;
};

class TweenLightRange final : public TweenNumberOf<TweenLightRange, Light> {
    float Read(const Light& light) const override;
    void Write(Light& light, float value) const override;
};

class TweenParticleGravity final : public TweenNumberOf<TweenParticleGravity, ParticleSystem> {
    float Read(const ParticleSystem& system) const override;
    void Write(ParticleSystem& system, float value) const override;
};

class TweenParticleSystemSpeed final : public TweenNumberOf<TweenParticleSystemSpeed, ParticleSystem> {
    float Read(const ParticleSystem& system) const override;
    void Write(ParticleSystem& system, float value) const override;
};

class TweenSphereColliderRadius final : public TweenNumberOf<TweenSphereColliderRadius, SphereCollider> {
    float Read(const SphereCollider& shape) const override;
    void Write(SphereCollider& shape, float value) const override;
};

// The whole number that a text widget shows; any other text reads as 0.
class TweenCountdown final : public ValueTweenComponent<int> {
public:
    TweenCountdown() { from = 10; }

    int Value() override;
    void SetValue(const int& value) override;

private:
    void OnUpdate(float factor, bool) override;
};

// The part of its sprite that a TextureView shows: x, y, width and height as shares of the whole.
class TweenUITextureUVRect final : public ValueTweenComponent<Vec4> {
public:
    Vec4 Value() override;
    void SetValue(const Vec4& value) override;
};

} // namespace Vyperon
