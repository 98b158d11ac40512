// The buttons of the match screen.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"

namespace Vyperon {

class GamePlayUI_SkillButtonData final : public Component, public IPointerHandler {
public:
    Event<GamePlayUI_SkillButtonData&> DownAction, UpAction, EnterAction, ExitAction;

    // Hidden, it also lets touches pass.
    void Show(bool isShown);

    void OnPointerDown(const PointerEvent&) override { DownAction.Raise(*this); }
    void OnPointerUp(const PointerEvent&) override { UpAction.Raise(*this); }
    void OnPointerEnter(const PointerEvent&) override { EnterAction.Raise(*this); }
    void OnPointerExit(const PointerEvent&) override { ExitAction.Raise(*this); }
};

class GamePlayUI_SkillButtonManager final : public Component {
public:
    static inline Handle<GamePlayUI_SkillButtonManager> Instance;

    // Holding the first speeds the snake up, as the space bar does. A finger that reaches the second makes it jump.
    Handle<GamePlayUI_SkillButtonData> BigSkill, DragSkill;
    // The first is shown while the speed-up is not held, the others while it is.
    std::vector<Handle<SceneObject>> Button_Flows;
    VY_FIELDS(BigSkill, DragSkill, Button_Flows)

    void SetSkillButtonActive_All(bool IsActive);

    void OnStart() override;
    void OnFrame() override;

private:
    void HoldSpeedUp(bool isHeld);
};

} // namespace Vyperon
