// The aim indicator at the own snake's head: the circle, line or box that a skill will cover, drawn on the ground
// relative to the head, with a sub-indicator for each further part of a skill made of several.
#pragma once

#include "combat/skills/skill_aim_data.h"
#include "engine/scene/template.h"

namespace Vyperon {

class SkillAim final : public Component {
public:
    Template Line_Prefab, Circle_Prefab, Box_Prefab;
    std::string ID;
    SkillAim_Data Data;
    VY_FIELDS(Line_Prefab, Circle_Prefab, Box_Prefab, ID, Data)

    static constexpr float kMostLineMetres = 5;

    // The head, or for a sub-indicator the target marker of its parent.
    Handle<SceneObject> From_Transform;
    Handle<SceneObject> Line_Transform, Circle_Transform, Box_Transform;
    // Where the shape's point is, turned to the source's heading.
    Handle<SceneObject> To_Transform;
    std::vector<Handle<SkillAim>> OtherSkillAim;

    void initial(SceneObject& from);
    void initial(SceneObject& from, const SkillAim_Data& data);
    // With `toThis`, this indicator and its shapes; the sub-indicators in any case.
    void SetThis(bool isOn, bool toThis);
    bool IsOn() const { return isOn_; }
    void SetMod(SkillAim_Data::Mod_enum mode);
    void Main_Update();

    void OnStart() override;
    void OnPhysicsStep() override { Main_Update(); }

private:
    void SpSkillLine(const std::vector<SkillAim_Data>& parts);
    Handle<SceneObject>& ShapeOf(SkillAim_Data::Mod_enum mode);
    void ShowShape(SkillAim_Data::Mod_enum mode, bool isShown);
    float GroundHeight() const;
    Vec3 PointOf(Vec2 ground) const;

    bool isOn_ = true;
};

} // namespace Vyperon
