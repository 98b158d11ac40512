// Small parts of skill effects: an icon on the character status canvas while the effect is on, a part of an effect
// that comes on later than the rest, and the mark of a rain. Pooled effects run their switch-on at every reuse.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace Vyperon {

class Skill_Show2DUI final : public Component {
public:
    Template UIOBJ;
    // The layer of the character status canvas that holds the icon.
    int Level = 0;
    bool IsOnEnableShow = false;
    // Off, the icon goes ShowTime seconds after it was shown; on, it stays until the effect goes.
    bool IsLimitEndTime = true;
    float ShowTime = 99;
    VY_FIELDS(UIOBJ, Level, IsOnEnableShow, IsLimitEndTime, ShowTime)

    // Shows the icon, unless one is shown or there is nowhere to show it.
    void CameraFX_Play();
    void CameraFX_Stop();
    bool CameraFX_IsPlay() const { return Instance_UIOBJ; }
    SceneObject* GetHeadUI() const { return Instance_UIOBJ; }

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { CameraFX_Stop(); }

private:
    Handle<SceneObject> Instance_UIOBJ;
    double ShowTimeN = 0;
};

// Holds back its particles and its objects for OPenTime seconds after the effect comes on.
class skill_TimingOpen final : public Component {
public:
    float OPenTime = 0;
    // This object's own when unset.
    Handle<::Vyperon::ParticleSystem> ParticleSystem;
    std::vector<Handle<SceneObject>> MoreObj;
    VY_FIELDS(OPenTime, ParticleSystem, MoreObj)

    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;

private:
    double ia = 0;
    bool Switch = true;
};

// Marks an effect object as a rain. It does nothing itself.
class Skill_ArrowRain final : public Component {};

} // namespace Vyperon
