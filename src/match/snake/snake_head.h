// The marker on the floor below every head: an arrow for the own snake, a ring for the others.
#pragma once

#include "engine/scene/template.h"

namespace Vyperon {

class DudavIzave;
class GSidentification;
class SkillAim;
struct SkillAim_Data;

class SnakeHeadArrow final : public Component {
public:
    Handle<SceneObject> Arrow, Enemy;
    // Shown while the head is high above the floor.
    Handle<SceneObject> Floor;
    VY_FIELDS(Arrow, Enemy, Floor)

    void Open(bool isPlayer);
    void UpdatePot(const SceneObject& head, bool isOpen);

private:
    Handle<SceneObject> Now;
};

class SnakeHead final : public Component {
public:
    Template ArrowTemplate = "SnakeHeadArrow";
    // Made for the own snake only.
    Template AimTemplate = "SkillAim";
    VY_FIELDS(ArrowTemplate, AimTemplate)

    Handle<SnakeHeadArrow> Arrow;
    Handle<SkillAim> Aim;
    Handle<GSidentification> GS;
    // Null for a head that belongs to no snake, as in a shop.
    DudavIzave* View() const;

    void OpenSkillAim(const SkillAim_Data& data);
    void CloseSkillAim();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

} // namespace Vyperon
