/*
 * Reads and writes the property behind each tween: Value fetches it from the object, and SetValue
 * puts a new one back, fed by OnUpdate where a tween defines its own. Renderers and driven
 * components are looked up at first use and kept in handles, while the text and UV widgets are
 * fetched at each call. Where the component is missing, writing does nothing.
 */
#include "render/own_tweens.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/widgets.h"

namespace Vyperon {
namespace {

// The order matters for reading: Value takes the first of these that the material has, while
// SetValue writes each one it has. A material with _TintColor and _EmissionColor reads back
// _TintColor.
const PropertyId kColorProperties[] = {"_Color", "_TintColor", "_EmissionColor"};
constexpr const char* kUvProperties[] = {"uvX", "uvY", "uvWidth", "uvHeight"};

bool IsAnchored(const Widget* widget) {
    return widget && widget->AnchorMin != widget->AnchorMax;
}

} // namespace

void TweenCoordinate::OnCreated() {
    mRect = Object().Get<Widget>();
}

void TweenCoordinate::SetValue(const float& value) {
    if (IsAnchored(mRect) && !worldSpace)
        return;
    // Reads the position afresh and changes one axis, so tweens of X and Y on one object can run
    // together without undoing each other.
    Vec3 position = Position();
    position[axis_] = value;
    worldSpace ? Object().SetPosition(position) : Object().SetLocalPosition(position);
}

const std::vector<Handle<Renderer>>& TweenRendererColor::Renderers() {
    // The flag is set before the search, so an empty result is kept too; renderers added later are
    // missed until ReCache.
    if (!std::exchange(mCached, true)) {
        const std::vector<Renderer*> found = Object().GetAllInChildren<Renderer>();
        rndList.assign(found.begin(), found.end());
    }
    return rndList;
}

Color TweenRendererColor::Value() {
    const Renderer* first = Renderers().empty() ? nullptr : Renderers().front().Get();
    for (const PropertyId property : kColorProperties)
        if (first && first->material && first->material->HasProperty(property))
            return first->material->GetColor(property);
    return kBlack;
}

void TweenRendererColor::SetValue(const Color& value) {
    for (Renderer* renderer : Renderers())
        for (const PropertyId property : kColorProperties)
            if (renderer && renderer->material && renderer->material->HasProperty(property))
                renderer->OwnMaterial().SetColor(property, value);
}

template <class Self, class Driven>
Driven* TweenNumberOf<Self, Driven>::Target() {
    // A failed lookup is remembered as well: a component added after the first use is not found.
    if (!std::exchange(mCached, true))
        driven_ = Object().template Get<Driven>();
    return driven_;
}

// Target is defined in this file, so a new pair of tween and component needs its own line here to
// link.
template class TweenNumberOf<TweenLightIntensity, Light>;
template class TweenNumberOf<TweenLightRange, Light>;
template class TweenNumberOf<TweenParticleGravity, ParticleSystem>;
template class TweenNumberOf<TweenParticleSystemSpeed, ParticleSystem>;
template class TweenNumberOf<TweenSphereColliderRadius, SphereCollider>;

float TweenLightIntensity::Read(const Light& light) const {
    return light.intensity;
}

void TweenLightIntensity::Write(Light& light, float value) const {
    light.intensity = value;
}

float TweenLightRange::Read(const Light& light) const {
    return light.range;
}

void TweenLightRange::Write(Light& light, float value) const {
    light.range = value;
}

float TweenParticleGravity::Read(const ParticleSystem& system) const {
    return system.gravityModifier;
}

void TweenParticleGravity::Write(ParticleSystem& system, float value) const {
    system.gravityModifier = value;
}

// Reads the upper bound, whereas Write assigns one number to startSpeed as a whole.
float TweenParticleSystemSpeed::Read(const ParticleSystem& system) const {
    return system.startSpeed.max;
}

void TweenParticleSystemSpeed::Write(ParticleSystem& system, float value) const {
    system.startSpeed = value;
}

float TweenSphereColliderRadius::Read(const SphereCollider& shape) const {
    return shape.radius;
}

void TweenSphereColliderRadius::Write(SphereCollider& shape, float value) const {
    shape.radius = value;
}

int TweenCountdown::Value() {
    auto* label = Object().Get<TextWidget>();
    return label ? ParseNumber<int>(label->Text()).value_or(0) : 0;
}

void TweenCountdown::SetValue(const int& value) {
    if (auto* label = Object().Get<TextWidget>())
        label->SetText(std::to_string(value));
}

// The cast drops the fraction: from 10 to 0, a factor of 0.25 gives 7.5 and shows 7.
void TweenCountdown::OnUpdate(float factor, bool) {
    SetValue(static_cast<int>(Math::Lerp(static_cast<float>(from), static_cast<float>(to), factor)));
}

Vec4 TweenUITextureUVRect::Value() {
    Vec4 rect(0);
    if (auto* view = Object().Get<Widget>())
        for (int i = 0; i < 4; ++i)
            rect[i] = view->Get(kUvProperties[i]).As<float>();
    return rect;
}

void TweenUITextureUVRect::SetValue(const Vec4& value) {
    if (auto* view = Object().Get<Widget>(); view && !IsAnchored(view))
        for (int i = 0; i < 4; ++i)
            view->Set(kUvProperties[i], value[i]);
}

} // namespace Vyperon
