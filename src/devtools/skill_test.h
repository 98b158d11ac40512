// Casts a skill of a test snake without a match: the enemy snakes of the scene stand by as targets, the aim shows where
// the skill will go, and the skill goes off on a call, such as the release of a button.
#pragma once

#include "engine/tween/tween_component.h"
#include "engine/ui/data_context.h"
#include "match/snake/dudav_izave.h"

namespace Vyperon {

class SkillTestButt final : public Component, public DataContext {
public:
    // The one created last, while it lasts.
    static inline SkillTestButt* _ = nullptr;

    // The test snake, whose own object is its head.
    Handle<DudavIzave> 貪吃蛇;
    // The skill object that it casts.
    Template 技能物件;
    // Its children are the enemy snakes.
    Handle<SceneObject> 敵人貪吃蛇0;
    // Stop when the key A goes down, and play on when it comes up.
    Handle<TweenPosition> TWP;
    Handle<TweenRotation> TWR;
    VY_FIELDS(貪吃蛇, 技能物件, 敵人貪吃蛇0, TWP, TWR)

    SkillTestButt();
    ~SkillTestButt() override;

    // Shows the skill's aim at the test snake's head.
    void UseSkillAim();
    // Places the skill at the test snake, which owns it.
    void UseSkill();
    void SetSize(float size);

    void OnCreated() override { _ = this; }
    void OnStart() override;
    void OnFrame() override;
};

} // namespace Vyperon
