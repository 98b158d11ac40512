// The buttons of the match screen: one for each skill slot of the own snake, the speed-up button and the jump area.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

struct SkillAim_Data;

class GamePlayUI_SkillButtonData final : public Component, public IPointerHandler {
public:
    // The own snake's slot that the button serves; below 0 for a button without one.
    int Index = -1;
    // A widget with a `fill` from 0 to 1: the share of the cool-down that has passed.
    Handle<Widget> Image_CD;
    // The icon while the skill is ready, and while it cools down.
    Handle<ImageWidget> Image_Skill, UnImage_Skill;
    // Flashes, by entering their state "Play": when the cool-down completes, and when the button uses its skill.
    Handle<Widget> Time_Particle, Press_Particle;
    VY_FIELDS(Index, Image_CD, Image_Skill, UnImage_Skill, Time_Particle, Press_Particle)

    Event<GamePlayUI_SkillButtonData&> DownAction, UpAction, EnterAction, ExitAction;

    // Hidden, it also lets touches pass.
    void Show(bool isShown);
    void UseSkill();

    void OnStart() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { UpAction.Raise(*this); }
    void OnPointerEnter(const PointerEvent&) override { EnterAction.Raise(*this); }
    void OnPointerExit(const PointerEvent&) override { ExitAction.Raise(*this); }

private:
    bool _fillAmount = false;
    bool isAiming_ = false;
};

class GamePlayUI_SkillButtonManager final : public Component {
public:
    static inline Handle<GamePlayUI_SkillButtonManager> Instance;

    // The button at place i serves slot i.
    std::vector<Handle<GamePlayUI_SkillButtonData>> Skills;
    // Holding the first speeds the snake up, as the space bar does. A finger that reaches the second makes it jump.
    Handle<GamePlayUI_SkillButtonData> BigSkill, DragSkill;
    // The first is shown while the speed-up is not held, the others while it is.
    std::vector<Handle<SceneObject>> Button_Flows;
    VY_FIELDS(Skills, BigSkill, DragSkill, Button_Flows)

    void SetSkillButtonActive_All(bool IsActive);
    // Shows the slot's skill on its button, or hides the button of an empty slot.
    void SetSkillData(int index);
    void OpenSkillAim(const SkillAim_Data& data);
    void CloseSkillAim();

    void OnStart() override;
    void OnFrame() override;

private:
    void HoldSpeedUp(bool isHeld);

    bool IsStartInitial = false, IsUpdateSkill = false;
};

} // namespace Vyperon
