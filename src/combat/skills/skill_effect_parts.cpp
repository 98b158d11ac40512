/*
 * Two independent timers that start when a pooled effect is switched on. One borrows an icon from
 * the status canvas, keeps its handle as the sign that it is shown, and returns it to the pool at
 * its end time or on disabling. The other silences its particles and objects, then opens them in
 * the first frame at or after its time.
 */
#include "combat/skills/skill_effect_parts.h"

#include "engine/core/log.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "match/markers/head_markers.h"

namespace Vyperon {

void Skill_Show2DUI::OnEnabled() {
    if (IsOnEnableShow)
        CameraFX_Play();
}

void Skill_Show2DUI::CameraFX_Play() {
    if (Instance_UIOBJ)
        return;
    if (Level < 0 || Level >= CharacterStatusCanvas::LayerQuantity) {
        Log::Warning("{} shows its icon on layer {}, which the status canvas lacks", Object().Name(), Level);
        return;
    }
    // With no icon handed out the handle stays empty, so a later call tries again.
    if (SceneObject* icon = CharacterStatusCanvas::TakeIcon(UIOBJ, Level, UIOBJ ? UIOBJ->Position() : Vec3(0))) {
        icon->SetLocalRotation(Quat(1, 0, 0, 0));
        Instance_UIOBJ = icon;
    }
    ShowTimeN = Time::Now() + ShowTime;
}

void Skill_Show2DUI::CameraFX_Stop() {
    if (SceneObject* icon = Instance_UIOBJ.Get())
        EffectPool::Return(*icon);
    Instance_UIOBJ = nullptr;
}

void Skill_Show2DUI::OnFrame() {
    if (!IsLimitEndTime && Instance_UIOBJ && Time::Now() >= ShowTimeN)
        CameraFX_Stop();
}

void skill_TimingOpen::OnStart() {
    if (ParticleSystem)
        ParticleSystem->Stop();
}

void skill_TimingOpen::OnEnabled() {
    ia = Time::Now() + OPenTime;
    Switch = true;
    if (!ParticleSystem)
        ParticleSystem = Object().Get<::Vyperon::ParticleSystem>();
    // Particles left from the last use would otherwise still be seen during the wait.
    if (ParticleSystem) {
        ParticleSystem->Stop();
        ParticleSystem->Clear();
    }
    for (const Handle<SceneObject>& object : MoreObj)
        if (object)
            object->SetActive(false);
}

void skill_TimingOpen::OnFrame() {
    if (!Switch)
        return;
    if (Time::Now() < ia) {
        // A system that came on after this object did is held back too.
        if (ParticleSystem && ParticleSystem->IsEmitting())
            ParticleSystem->Stop(), ParticleSystem->Clear();
        return;
    }
    // Cleared before opening, so this runs once per enabling; with OPenTime 0 that is the first
    // frame.
    Switch = false;
    if (ParticleSystem)
        ParticleSystem->Play();
    for (const Handle<SceneObject>& object : MoreObj)
        if (object)
            object->SetActive(true);
}

} // namespace Vyperon
