// The match's older heads-up display, built in code out of widgets: a floating joystick, four skill buttons with
// radial cool-downs and a glow, a send box, a column of side buttons and a status bar with length, kills and the
// connection's quality. The match shows its windows instead, so the display builds itself hidden; its steering, skill,
// status and quality logic keeps running on the hidden widgets, and activating its root brings a working display.
//
// Building it is also the match scene's readiness vote.
#pragma once

#include "engine/tween/tween_component.h"
#include "engine/ui/widget_tweens.h"
#include "network/packets/records.h"

#include <sstream>

namespace Vyperon {

class Canvas;
class DudavIzave;
class IPlayerOutput;
class UITheme_GamePlayScene;

// The index of a skill button.
struct GamePlayViewSkillPanelInput {
    enum : int { SpeedUp = 0, Jump = 1, RacialSkill = 2, Invincible = 3 };
};

// The share of a radial shade that is still dark.
class TweenFill final : public ValueTweenComponent<float> {
public:
    float Value() override { return Target().Get("fill").As<float>(); }
    void SetValue(const float& value) override { Target().Set("fill", Math::Clamp01(value)); }

    // The factor of the present run, from 0 to 1.
    float Factor() const { return factor_; }

protected:
    void OnUpdate(float factor, bool isFinished) override {
        factor_ = factor;
        ValueTweenComponent<float>::OnUpdate(factor, isFinished);
    }

private:
    Widget& Target() const { return *Handle<Widget>(Object().Get<Widget>()); }
    float factor_ = 0;
};

// A picture that takes presses: tinted white, grey while pressed and darker while disabled, and a little larger while
// held.
class GamePlayViewButton final : public Component, public IPointerHandler {
public:
    Event<> onPress, onRelease, onDragOver, onDragOut, onClick;

    bool isEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
    // Only a finger that was already down elsewhere drags over, and only one still down drags out.
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void Tint();

    bool enabled_ = true, pressed_ = false;
};

// Takes the joystick's touches on a rectangle far larger than the knob.
class GamePlayViewJoystickTrigger final : public Component, public IPointerHandler {
public:
    Event<> onDragStart, onDrag, onDragEnd;

    void OnPointerDown(const PointerEvent&) override { onDragStart.Raise(), onDrag.Raise(); }
    void OnDrag(const PointerEvent&) override { onDrag.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onDragEnd.Raise(); }
};

class GamePlayView final : public Component {
public:
    static constexpr int kButtons = 4;
    static constexpr float kSlideUnits = 300, kSlideSeconds = 0.5f;

    // Groups: an anchor widget with a tween child each.
    Handle<SceneObject> widget_gamePlay;
    Handle<SceneObject> widgetAnchor_gamePlay_joystick, widget_gamePlay_joystick_tween,
        widget_gamePlay_joystick_tween_floatingContainer;
    Handle<SceneObject> widgetAnchor_gamePlay_skill, widget_gamePlay_skill_tween;
    Handle<SceneObject> widgetAnchor_gamePlay_sendBox, widget_gamePlay_sendBox_tween;
    Handle<SceneObject> widgetAnchor_gamePlay_common, widget_gamePlay_common_tween;
    Handle<SceneObject> widgetAnchor_gamePlay_status, widget_gamePlay_status_tween;

    // Joystick, in world units.
    Handle<Widget> widget_joy_background_UI01001;
    Handle<ImageWidget> ui_joy_joyTouch_UI01002;
    Handle<Widget> joy_collider;
    Handle<GamePlayViewJoystickTrigger> joyEvent;
    float dragRadius = 0;
    Vec3 basePosition, truePressPosition, dragPosition, finalPosition, joy_bg_pos;
    bool isJoyTouched = false;
    int m_touchCount = 0, touchIndex = 0;
    bool isProtectTouchList = false;

    // Skill buttons, in the order of GamePlayViewSkillPanelInput.
    Handle<ImageWidget> ui_skill_speedUp_U01003, ui_skill_jump_U01006, ui_skill_RacialSkill_PropItem_button,
        ui_skill_invincible_U01005;
    std::array<Handle<GamePlayViewButton>, kButtons> ui_skillList;
    std::array<Handle<Widget>, kButtons> ui_CDList;
    std::array<Handle<ImageWidget>, kButtons> ui_skillGlowList;
    std::array<Handle<TweenFill>, kButtons> twf_CDList;
    std::array<Handle<TweenColor>, kButtons> twf_skillGlowList;
    std::array<Handle<TweenScale>, kButtons> tws_skillGlowList;
    // Only the racial skill and the invincible button have one.
    std::array<Handle<TextWidget>, kButtons> ui_itemValueList;
    Handle<GamePlayViewButton> skillSpeedUpEvent, skillJumpEvent, skillRacialSkillBtn, skillInvincibleBtn;

    std::array<std::string, kButtons> itemText{"加速", "跳躍", "技能", "無敵"};
    std::array<float, kButtons> CDtimeList{0, 0, 10, 0};
    std::array<float, kButtons> SpelltimeList{0, 0, 0.5f, 0};
    std::array<int, kButtons> itemValueList{1, 2, 3, 4};
    // Whether the end of a cool-down may enable its button.
    bool isFinsihDirectly = true;

    // Status bar.
    Handle<TextWidget> ui_status_gameLength_value, ui_status_gameBeatTimes_value, ui_status_wifi_volum;
    Handle<ImageWidget> ui_status_wifi_thumbnail_U01054;
    std::ostringstream sb_lengthCont, sb_beatTimesCont;
    // Seconds since the last quality check, and a quality value that halves each physics step.
    float time = 0, ping = 0.05f;

    Handle<InputWidget> ui_input;
    Handle<GamePlayViewButton> sentBtn, commonMicBtn, commonCamBtn, commonBackBtn, statusSettingBtn;
    std::vector<Handle<TweenPosition>> tweenViewList;
    std::vector<Handle<TweenAlpha>> twaList;
    Handle<TweenPosition> twp;
    // The canvas that the display is drawn on; its middle is the origin of design-sheet conversions.
    Handle<Canvas> m_UIRoot;
    // The snake that the display follows each physics step. No match assigns it; a scene set-up may.
    Handle<DudavIzave> gSnake;
    bool IsReSkill = false;
    Handle<UITheme_GamePlayScene> mUITheme_GamePlayScene;
    // Where steering and skills go: the game server's command sender unless set.
    IPlayerOutput* Output = nullptr;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // Steering.
    void getTouchIndex();
    void joysticPressDown();
    void joysticPress();
    void joysticRelease();

    // Skill buttons and cool-downs.
    bool isCDComplete(int index) const { return ui_skillList[index]->isEnabled(); }
    void startCD(int index, float own, float shared);
    void finishCD(int index);
    void disableAll();
    void disableOther(int index);
    void PressSpeedUp();
    void ReleaseSpeedUp();
    void PressJump();
    void PressInvincible();
    void PressRacialSkill();
    void UPItemValue();
    void writeItemValue();

    void showGamePlayView();
    void hideGamePlayView();
    void endGame();
    void BackToLobby();
    void OnSubmit() {}

    void gamePlayValueUpdate();
    void wifiStatusUpdate(float seconds);

    Handle<ImageWidget> GetJoyTouch() const { return ui_joy_joyTouch_UI01002; }
    Handle<GamePlayViewButton> GetJumpButton() const { return ui_skillList[GamePlayViewSkillPanelInput::Jump]; }
    Handle<GamePlayViewButton> GetSpeedButton() const { return ui_skillList[GamePlayViewSkillPanelInput::SpeedUp]; }
    int getKeyOnUIList(const GamePlayViewButton* sprite) const;

    // The sprite that the display's atlas holds under a design name; empty for a name it lacks.
    static std::string AtlasSprite(std::string_view name);

private:
    bool isItemAvailable(int index) const { return index < 2 || itemValueList[index - 2] > 0; }
    // The own snake's first skill slot, if it has one.
    int* RacialSkillQuantity() const;
    IPlayerOutput* Commands() const;
    void SendInput(VyperPacket::Skill::Category skill) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 TouchAt(int index) const;

    void createGamePlayView();
    void switchScene();
    void BuildJoystick();
    void BuildSkillButton(int index, const char* sprite, Vec2 position);
    void BuildSendBox();
    void BuildCommon();
    void BuildStatus();
    void BuildSlideTweens();
    SceneObject& Group(const char* name, Handle<SceneObject>& anchorObject, Handle<SceneObject>& tween);
    template <class W>
    // Placed by the top-left corner on the design sheet; what is made later draws above what was made before.
    W& Element(SceneObject& parent, const char* name, std::optional<Vec2> size, Vec2 position);
    // Sized to its picture when no size is given.
    ImageWidget& Picture(SceneObject& parent, const char* name, const char* sprite, std::optional<Vec2> size,
                         Vec2 position);
    GamePlayViewButton& Pressable(ImageWidget& picture);
    // A text on the middle of its parent.
    TextWidget& Label(SceneObject& parent, const char* name, std::string_view text, int fontSize, Color color);
};

} // namespace Vyperon
