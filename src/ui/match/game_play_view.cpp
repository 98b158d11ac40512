/*
 * Builds the in-match controls in code and runs them: a floating joystick, four skill buttons with
 * cool-down shades, a text box, common buttons and a status bar. OnStart hooks the view to the
 * events for the snake's reboot and death and for the end of time, then createGamePlayView builds
 * the groups and their slide tweens. Touches pass through the button and joystick triggers into
 * the Press and joystick handlers, which send commands through the IPlayerOutput that Commands()
 * picks. The per-button lists share one slot index, so a button, its shade, its glow and its times
 * belong together. OnFrame watches for the snake's revival, while OnPhysicsStep drifts the stick
 * home and refreshes the status texts.
 */
#include "ui/match/game_play_view.h"

#include "combat/channel/on_message.h"
#include "combat/channel/send_message.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "foundation/text/term_store.h"
#include "match/snake/dudav_izave.h"
#include "match/world/bridge.h"
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"
#include "render/camera_effect.h"
#include "ui/framework/game_play_scene.h"
#include "ui/framework/ui_world.h"
#include "ui/match/game_play_info.h"

namespace Vyperon {
namespace {

using Skill = VyperPacket::Skill::Category;
using Input_ = GamePlayViewSkillPanelInput;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Maps byte channels to the 0..1 range with full opacity: (255, 213, 91) becomes about (1, 0.835,
// 0.357, 1).
constexpr Color FromBytes(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

// Through (0, 0) and (1, 1) with flat tangents.
const Curve kSlideCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
// Peaks a tenth of the way through and then fades back to 0. With the glow's 0.3 s duration, full
// colour comes at 0.03 s, so the button flashes at once and dims slowly.
const Curve kGlowColorCurve{{{0, 0, 0, 0}, {0.1f, 1, 0, -3}, {1, 0, 0, 0}}};
// Starts and ends at 0, with tangents of 3 and -3 that make it swell in between. The glow
// therefore returns to its resting scale by itself and needs no reset after the flash.
const Curve kGlowScaleCurve{{{0, 0, 0, 3}, {1, 0, -3, 0}}};

// The design names of the display's pictures, and the art that stands for them.
const std::map<std::string, std::string, std::less<>> kAtlas{
    {"U01001", "stick_ring"},        {"U01002", "stick_knob"}, {"U01003", "control_speed"}, {"U01006", "control_jump"},
    {"PropItem_button", "ui_spark"}, {"U01005", "ui_heart"},   {"U03503", "ui_empty"},      {"U01034", "ui_ribbon"},
    {"U01031", "ui_arrow"},          {"U01030", "ui_empty"},   {"U01013", "ui_info"},       {"U01014", "ui_plus"},
    {"U01037", "ui_close"},          {"U01050", "ui_ribbon"},  {"U01051", "ui_empty"},      {"U01052", "signal_1"},
    {"U01053", "signal_2"},          {"U01054", "signal_3"},   {"U01038", "ui_lock"},
};

// Looks the scene up only while the caller's handle is empty and stores it there, so later calls
// reuse it. The result is null until the scene exists and has been initialised; callers must check
// it each time.
GamePlay_Arrow* ArrowWindow(Handle<UITheme_GamePlayScene>& scene) {
    if (!scene)
        scene = UIWorld::UITheme_GamePlayScene();
    return scene && scene->IsInit ? &scene->GamePlay_Arrow() : nullptr;
}

} // namespace

// Changes only the look and the press scale. A disabled button still raises its events, so a
// handler that must respect the cool-down has to ask isCDComplete itself.
void GamePlayViewButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Tint();
}

// onPress is raised whether or not the button is enabled; only the growth to 1.1 is reserved for
// an enabled one.
void GamePlayViewButton::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    Tint();
    Object().SetLocalScale(Vec3(enabled_ ? 1.1f : 1));
    onPress.Raise();
}

// Restores the scale without looking at enabled_, since the button may have been disabled by its
// own press while it was still enlarged.
void GamePlayViewButton::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    Tint();
    Object().SetLocalScale(Vec3(1));
    onRelease.Raise();
}

namespace {

// Null when no current touch has this id; the enter and exit handlers then raise nothing. Use the
// result at once and do not keep it, as the touches change from frame to frame.
const Touch* FindTouch(int id) {
    const auto& touches = Input::Touches();
    const auto found = std::ranges::find(touches, id, &Touch::Id);
    return found == touches.end() ? nullptr : &*found;
}

} // namespace

// Tells a finger that slides onto the button from one that lands on it. A touch that has just
// begun is left to OnPointerDown, as raising onDragOver too would run the press handler twice for
// one tap.
void GamePlayViewButton::OnPointerEnter(const PointerEvent& event) {
    const Touch* touch = FindTouch(event.PointerId);
    if (touch && !touch->Began && !pressed_)
        onDragOver.Raise();
}

// A touch that has ended is left to OnPointerUp, which raises onRelease; only a finger still on
// the screen counts as dragged out. pressed_ stays as it was, so sliding back onto the button that
// was pressed raises no onDragOver.
void GamePlayViewButton::OnPointerExit(const PointerEvent& event) {
    const Touch* touch = FindTouch(event.PointerId);
    if (touch && !touch->Ended)
        onDragOut.Raise();
}

// Disabled wins over pressed: a held button that goes into cool-down turns dark even though
// pressed_ is still set.
void GamePlayViewButton::Tint() {
    if (auto* picture = Object().Get<ImageWidget>())
        picture->SetColor(!enabled_ ? (kGrey + kBlack) * 0.5f : pressed_ ? kGrey : kWhite);
}

// A name missing from the table gives an empty string instead of an error. The map's transparent
// comparison lets the string_view be looked up without first copying it into a string.
std::string GamePlayView::AtlasSprite(std::string_view name) {
    const auto found = kAtlas.find(name);
    return found == kAtlas.end() ? std::string() : found->second;
}

// A button that is not in the list also gives 0, so the result cannot tell a stranger from the
// first slot.
int GamePlayView::getKeyOnUIList(const GamePlayViewButton* sprite) const {
    for (int index = 0; index < kButtons; ++index)
        if (ui_skillList[index].Get() == sprite)
            return index;
    return 0;
}

void GamePlayView::OnStart() {
    constexpr std::array<const char*, kButtons> captions{"GamePlay_gamePlay_000", "GamePlay_gamePlay_001",
                                                         "GamePlay_gamePlay_002", "GamePlay_gamePlay_003"};
    // The captions must be loaded before createGamePlayView, because BuildSkillButton takes the
    // width of each caption plate from the length of its text.
    for (int index = 0; index < kButtons; ++index)
        itemText[index] = LocalizationLgg::GetText(captions[index]);
    m_UIRoot = Object().Get<Canvas>();
    if (!m_UIRoot)
        throw std::logic_error("The code-built display needs a canvas on its object");
    DudavIzave::Event_playerReboot.Add(this, &GamePlayView::showGamePlayView);
    DudavIzave::Event_playerDie.Add(this, &GamePlayView::hideGamePlayView);
    DudavIzaveWorldManager::Event_timesUp.Add(this, &GamePlayView::endGame);
    createGamePlayView();
    Device::Current().ReclaimMemory();
    DudavIzaveBridge::ReadyVoting();
}

// Building.

// Every group hangs from the middle of the design sheet, so that its objects' world places are where they are drawn.
SceneObject& GamePlayView::Group(const char* name, Handle<SceneObject>& anchorObject, Handle<SceneObject>& tween) {
    anchorObject = &SceneObject::Create(name, widget_gamePlay.Get());
    anchorObject->Add<Widget>([&](Widget& widget) { widget.SizeDelta = Vec2(0); });
    // Dropping the first 12 characters, "widgetAnchor", leaves the rest for the child's name:
    // "widgetAnchor_gamePlay_Skill" gives "widget_gamePlay_Skill_tween". The anchor stays put and
    // is what gets switched on and off, while this inner object is the one that slides and fades.
    tween = &SceneObject::Create(fmt::format("widget{}_tween", std::string_view(name).substr(12)), anchorObject.Get());
    tween->Add<Widget>([](Widget& widget) { widget.SizeDelta = Vec2(0); });
    return *tween;
}

// Gives the widget its size in the setup callback and places it from design coordinates
// afterwards. No size means that the caller sets it later, for example from the sprite. Callers
// that want the element on its parent's origin pass (0, 0) and then zero the local position.
template <class W>
W& GamePlayView::Element(SceneObject& parent, const char* name, std::optional<Vec2> size, Vec2 position) {
    SceneObject& object = SceneObject::Create(name, &parent);
    W& widget = object.Add<W>([&](W& made) { made.SizeDelta = size; });
    GamePlayStatistics::DesignSpace2WidgetSpace(widget, position);
    return widget;
}

// The sprite is set before the size because SetNativeSize takes its measure from the picture. Pass
// a size only where the art must be stretched to it.
ImageWidget& GamePlayView::Picture(SceneObject& parent, const char* name, const char* sprite, std::optional<Vec2> size,
                                   Vec2 position) {
    ImageWidget& picture = SceneObject::Create(name, &parent).Add<ImageWidget>();
    picture.SetSprite(AtlasSprite(sprite));
    if (size)
        picture.SetSize(*size);
    else
        picture.SetNativeSize();
    GamePlayStatistics::DesignSpace2WidgetSpace(picture, position);
    return picture;
}

GamePlayViewButton& GamePlayView::Pressable(ImageWidget& picture) {
    return picture.Object().Add<GamePlayViewButton>();
}

// The order matters: the skill buttons must exist before their events are bound, and the groups
// must exist before BuildSlideTweens reads their positions. Only then can disableAll and
// showGamePlayView walk the lists. The view ends up inactive as a whole, and several of its parts
// are switched off separately, so activating the root alone does not reveal them.
void GamePlayView::createGamePlayView() {
    widget_gamePlay = &SceneObject::Create("widget_gamePlay", &Object());
    widget_gamePlay->Add<Widget>(
        [](Widget& widget) { widget.AnchorMin = Vec2(0), widget.AnchorMax = Vec2(1), widget.SizeDelta = Vec2(0); });
    BuildJoystick();
    BuildSkillButton(Input_::SpeedUp, "U01003", {1471, 680});
    BuildSkillButton(Input_::Jump, "U01006", {1304, 806});
    BuildSkillButton(Input_::RacialSkill, "PropItem_button", {1535, 530});
    BuildSkillButton(Input_::Invincible, "U01005", {1354, 621});
    // The literal slots 0 to 3 follow the order speed, jump, racial skill, invincible. Changing
    // the order of the input indices means changing these lines and the offset in writeItemValue
    // too.
    ui_skill_speedUp_U01003 = ui_skillList[0]->Object().Get<ImageWidget>();
    ui_skill_jump_U01006 = ui_skillList[1]->Object().Get<ImageWidget>();
    ui_skill_RacialSkill_PropItem_button = ui_skillList[2]->Object().Get<ImageWidget>();
    ui_skill_invincible_U01005 = ui_skillList[3]->Object().Get<ImageWidget>();
    skillSpeedUpEvent = ui_skillList[0], skillJumpEvent = ui_skillList[1];
    skillRacialSkillBtn = ui_skillList[2], skillInvincibleBtn = ui_skillList[3];
    // Speed lasts as long as the finger is on the button: landing or sliding on starts it, lifting
    // or sliding off stops it. Without the drag pair, a finger that slid away would leave the
    // snake speeding.
    skillSpeedUpEvent->onPress.Add(this, &GamePlayView::PressSpeedUp);
    skillSpeedUpEvent->onDragOver.Add(this, &GamePlayView::PressSpeedUp);
    skillSpeedUpEvent->onRelease.Add(this, &GamePlayView::ReleaseSpeedUp);
    skillSpeedUpEvent->onDragOut.Add(this, &GamePlayView::ReleaseSpeedUp);
    skillJumpEvent->onPress.Add(this, &GamePlayView::PressJump);
    skillJumpEvent->onDragOver.Add(this, &GamePlayView::PressJump);
    skillJumpEvent->onDragOut.Add(this, &GamePlayView::ReleaseSpeedUp);
    // These two react to a direct press alone, so a finger that slides across them does not spend
    // a skill.
    skillRacialSkillBtn->onPress.Add(this, &GamePlayView::PressRacialSkill);
    skillInvincibleBtn->onPress.Add(this, &GamePlayView::PressInvincible);
    BuildSendBox();
    BuildCommon();
    BuildStatus();
    BuildSlideTweens();

    // disableAll blocks finishCD and shades the buttons; showGamePlayView then starts the slide
    // and a very short cool-down, whose end may enable them. The objects are switched off after
    // this, not before.
    disableAll();
    showGamePlayView();
    widget_gamePlay_sendBox_tween->Parent()->SetActive(false);
    widget_gamePlay_status_tween->Parent()->SetActive(false);
    ui_skillList[Input_::Invincible]->Object().SetActive(false);
    ui_skillList[Input_::RacialSkill]->Object().SetActive(false);
    widgetAnchor_gamePlay_skill->SetActive(false);
    commonBackBtn->Object().SetActive(false);
    statusSettingBtn->Object().SetActive(false);
    ui_skillList[Input_::Jump]->Object().SetActive(false);
    widget_gamePlay->SetActive(false);
}

void GamePlayView::BuildJoystick() {
    SceneObject& tween =
        Group("widgetAnchor_gamePlay_Joystick", widgetAnchor_gamePlay_joystick, widget_gamePlay_joystick_tween);
    widget_gamePlay_joystick_tween_floatingContainer =
        &SceneObject::Create("widget_gamePlay_Joystick_tween_floatingContainer", &tween);
    SceneObject& container = *widget_gamePlay_joystick_tween_floatingContainer;
    container.Add<Widget>([](Widget& widget) { widget.SizeDelta = Vec2(0); });
    // Laid out as 100 x 100 and then grown about its middle.
    Widget& base = Element<Widget>(container, "widget_joy_background_UI01001", Vec2(100), {344, 796});
    base.SetSize(Vec2(316));
    widget_joy_background_UI01001 = &base;
    // Moves the container onto the ring's place and then zeroes the ring inside it. From here on
    // the container's position is the centre of the stick, so moving that one object carries ring
    // and knob along.
    container.SetPosition(base.Object().Position());
    base.Object().SetLocalPosition(Vec3(0));
    // The ring is one picture on our atlas, where others draw four mirrored quarters.
    ImageWidget& ring = Element<ImageWidget>(base.Object(), "ring", Vec2(316), {0, 0});
    ring.Object().SetLocalPosition(Vec3(0));
    ring.SetSprite(AtlasSprite("U01001"));
    ImageWidget& knob = Element<ImageWidget>(container, "ui_joy_joyTouch_UI01002", std::nullopt, {0, 0});
    knob.SetSprite(AtlasSprite("U01002"));
    knob.SetNativeSize();
    knob.Object().SetLocalPosition(Vec3(0));
    ui_joy_joyTouch_UI01002 = &knob;

    const Vec2 screen = Canvas::StageSize();
    // The touch area hangs from the knob and covers three quarters of the stage's width and more
    // than its height, so a drag can start well away from the drawn ring.
    Widget& collider = Element<Widget>(knob.Object(), "joy_collider", screen * Vec2(0.75f, 1.25f), {0, 0});
    collider.Object().SetLocalPosition(Vec3(0));
    joy_collider = &collider;
    // The resting place in world space; OnPhysicsStep leads the container back to it when the
    // stick is free.
    joy_bg_pos = container.Position();
    joyEvent = &collider.Object().Add<GamePlayViewJoystickTrigger>();
    // getTouchIndex must run first, since joysticPressDown places the stick at the touch it has
    // chosen.
    joyEvent->onDragStart.Add(this, [this] { getTouchIndex(), joysticPressDown(); });
    joyEvent->onDrag.Add(this, &GamePlayView::joysticPress);
    joyEvent->onDragEnd.Add(this, &GamePlayView::joysticRelease);

    // The world distance that the knob may move from the base's middle.
    const Vec3 centre = base.Object().Position();
    const Vec3 rim =
        base.Object().Parent()->TransformPoint(base.Object().LocalPosition() + Vec3(158 - knob.Size().x / 2, 0, 0));
    // Half the knob's width is taken off the ring's radius of 158 so that the knob's edge stays
    // inside: a knob 100 wide may move 158 - 50 = 108 units. Measuring between transformed points
    // brings the canvas scale in, which joysticPress needs because it compares world positions.
    // The knob must already have its native size here.
    dragRadius = glm::distance(centre, rim);
}

// Builds one slot: the picture, its caption, the cool-down shade, the glow and, for the last two
// slots, a count badge. The first call also creates the group that the others share. The plate is
// 63 wide plus 7 for each unit of the caption's size(), so a size of 6 gives 105.
void GamePlayView::BuildSkillButton(int index, const char* sprite, Vec2 position) {
    if (!widget_gamePlay_skill_tween)
        Group("widgetAnchor_gamePlay_Skill", widgetAnchor_gamePlay_skill, widget_gamePlay_skill_tween);
    ImageWidget& button = Picture(*widget_gamePlay_skill_tween, sprite, sprite, std::nullopt, position);
    ui_skillList[index] = &Pressable(button);
    const Vec2 size = button.Size();

    // The caption plate, as wide as its text needs.
    ImageWidget& plate =
        Picture(button.Object(), "caption", "U01034", Vec2(7 * itemText[index].size() + 63, 39), {0, 0});
    // Sets the plate on the button's lower edge, half the height below its middle: -60 for a
    // button 120 high.
    plate.Object().SetLocalPosition(Vec3(0, -size.y / 2, 0));
    Label(plate.Object(), "caption", itemText[index], 24, FromBytes(255, 213, 91));

    SceneObject& shadeObject = SceneObject::Create("cooldown", &button.Object());
    Widget& shade = shadeObject.Add<Widget>([&](Widget& widget) {
        widget.Source = "RadialShade";
        widget.SizeDelta = size;
    });
    shade.Set("color", Color(kBlack.WithAlpha(0.5f)));
    ui_CDList[index] = &shade;
    // Empties the shade from full to none, so the dark part shows the share of the cool-down still
    // to run. startCD sets the duration before each run; until then the tween stays disabled.
    TweenFill& fill = shadeObject.Add<TweenFill>(
        [](TweenFill& tween) { tween.from = 1, tween.to = 0, tween.ignoreTimeScale = true; });
    fill.SetEnabled(false);
    // The slot index is captured by value because the handler runs long after this call has
    // returned.
    fill.onFinished.Add(this, [this, index] { finishCD(index); });
    twf_CDList[index] = &fill;

    ImageWidget& glow = Element<ImageWidget>(button.Object(), "glow", std::nullopt, {0, 0});
    glow.Object().SetLocalPosition(Vec3(0));
    glow.SetSprite(AtlasSprite(sprite));
    // Drawn over the button, it is clear at rest and flashes light as the button becomes ready.
    glow.SetColor(kClear);
    glow.SetNativeSize();
    ui_skillGlowList[index] = &glow;
    TweenColor& color = glow.Object().Add<TweenColor>([](TweenColor& tween) {
        // Two parts yellow to one part white, divided by three to stay within the colour range.
        tween.from = kClear, tween.to = (kYellow * 2 + kWhite) * (1.f / 3);
        tween.duration = 0.3f, tween.animationCurve = kGlowColorCurve, tween.ignoreTimeScale = true;
    });
    color.SetEnabled(false);
    twf_skillGlowList[index] = &color;
    TweenScale& scale = glow.Object().Add<TweenScale>([&](TweenScale& tween) {
        // Takes the resting scale as the start and grows it by at most 5 percent, so the flash
        // works from whatever scale the glow has here.
        tween.from = glow.Object().LocalScale(), tween.to = tween.from * 1.05f;
        tween.duration = 0.3f, tween.animationCurve = kGlowScaleCurve, tween.ignoreTimeScale = true;
    });
    scale.SetEnabled(false);
    tws_skillGlowList[index] = &scale;

    // Only the racial skill and invincible slots get a count label. ui_itemValueList is not filled
    // for the speed and jump slots, so do not write to it there.
    if (index >= Input_::RacialSkill) {
        ImageWidget& badge = Picture(button.Object(), "badge", "U03503", Vec2(48), {0, 0});
        badge.Object().SetLocalPosition(Vec3(49, -22, 0));
        ui_itemValueList[index] = &Label(badge.Object(), "count", "", 37, kWhite);
    }
}

TextWidget& GamePlayView::Label(SceneObject& parent, const char* name, std::string_view text, int fontSize,
                                Color color) {
    TextWidget& label = SceneObject::Create(name, &parent).Add<TextWidget>();
    label.Set("size", fontSize);
    label.SetColor(color);
    label.SetText(text);
    return label;
}

void GamePlayView::BuildSendBox() {
    SceneObject& tween =
        Group("widgetAnchor_gamePlay_SendBox", widgetAnchor_gamePlay_sendBox, widget_gamePlay_sendBox_tween);
    ImageWidget& send = Picture(tween, "sentBtn", "U01031", Vec2(86, 79), {1070, 936});
    sentBtn = &Pressable(send);
    sentBtn->onClick.Add(this, &GamePlayView::OnSubmit);
    ImageWidget& field = Picture(tween, "input", "U01030", Vec2(364, 72), {768, 939});
    ui_input = &SceneObject::Create("ui_input", &field.Object()).Add<InputWidget>([](InputWidget& input) {
        input.SizeDelta = Vec2(300, 60);
    });
    ui_input->SetText("");
    TextWidget& hint = Element<TextWidget>(tween, "hint", Vec2(169, 31), {851, 960});
    hint.Set("size", 31);
    hint.SetColor(FromBytes(104, 156, 181));
    hint.SetText("請輸入暱稱");
}

void GamePlayView::BuildCommon() {
    SceneObject& tween =
        Group("widgetAnchor_gamePlay_Common", widgetAnchor_gamePlay_common, widget_gamePlay_common_tween);
    // The two side buttons are retired: their pictures carry a name that the atlas does not hold.
    ImageWidget& mic = Picture(tween, "commonMicBtn", "U01013", std::nullopt, {18, 353});
    mic.SetSprite(AtlasSprite("U01013abandoned_"));
    commonMicBtn = &Pressable(mic);
    ImageWidget& cam = Picture(tween, "commonCamBtn", "U01014", std::nullopt, {18, 471});
    cam.SetSprite(AtlasSprite("U01014abandoned_"));
    commonCamBtn = &Pressable(cam);
    commonBackBtn = &Pressable(Picture(tween, "commonBackBtn", "U01037", std::nullopt, {0, 0}));
    commonBackBtn->onClick.Add(this, &GamePlayView::BackToLobby);
}

void GamePlayView::BuildStatus() {
    SceneObject& tween =
        Group("widgetAnchor_gamePlay_Status", widgetAnchor_gamePlay_status, widget_gamePlay_status_tween);
    ImageWidget& bar = Picture(tween, "statusBar", "U01050", std::nullopt, {1199, -19});
    // Sheet coordinates like the bar's own, not offsets from it. The plates are 191 wide and start
    // 201 apart, which leaves a gap of 10 between them.
    const Vec2 plates[] = {{1264, 14}, {1465, 14}, {1666, 14}};
    std::array<ImageWidget*, 3> plate{};
    for (int index = 0; index < 3; ++index)
        plate[index] = &Picture(bar.Object(), "plate", "U01051", Vec2(191, 43), plates[index]);
    const Color valueColor = FromBytes(202, 184, 146);
    // The figures are only filler until gamePlayValueUpdate writes the snake's length and kills.
    ui_status_gameLength_value = &Label(plate[0]->Object(), "length", "長度  9999", 28, valueColor);
    ui_status_gameBeatTimes_value = &Label(plate[1]->Object(), "kills", "擊敗  9999", 28, valueColor);
    ui_status_wifi_volum = &Element<TextWidget>(plate[2]->Object(), "network", std::nullopt, {1677, 26});
    ui_status_wifi_volum->Set("size", 24);
    ui_status_wifi_volum->SetColor(kGreen);
    ui_status_wifi_volum->SetText("網路不錯");
    ui_status_wifi_thumbnail_U01054 = &Picture(plate[2]->Object(), "networkIcon", "U01054", std::nullopt, {1781, 18});
    statusSettingBtn = &Pressable(Picture(bar.Object(), "statusSettingBtn", "U01038", std::nullopt, {1826, 0}));
}

void GamePlayView::BuildSlideTweens() {
    // Each group slides in from beyond its own edge of the screen.
    const std::pair<SceneObject*, Vec3> slides[] = {
        {widget_gamePlay_joystick_tween.Get(), {-kSlideUnits, 0, 0}},
        {widget_gamePlay_common_tween.Get(), {-kSlideUnits, 0, 0}},
        {widget_gamePlay_status_tween.Get(), {0, kSlideUnits, 0}},
        {widget_gamePlay_sendBox_tween.Get(), {0, -kSlideUnits, 0}},
        {widget_gamePlay_skill_tween.Get(), {kSlideUnits, 0, 0}},
    };
    // Both lists grow by one entry per group in this loop. showGamePlayView and hideGamePlayView
    // use the same index for the two, so a group must be added to both or to neither.
    for (const auto& [object, away] : slides) {
        twp = &object->Add<TweenPosition>([&](TweenPosition& tween) {
            // The built position is the end of the slide and the offset one is the start. The
            // groups must therefore stand in their final places when this runs; playing in reverse
            // sends them off the screen.
            tween.to = object->LocalPosition(), tween.from = tween.to + away;
            tween.animationCurve = kSlideCurve, tween.ignoreTimeScale = true, tween.duration = kSlideSeconds;
        });
        twp->SetEnabled(false);
        tweenViewList.push_back(twp);
        TweenAlpha& alpha = object->Add<TweenAlpha>([](TweenAlpha& tween) {
            tween.from = 0, tween.to = 1, tween.ignoreTimeScale = true, tween.duration = kSlideSeconds;
        });
        alpha.SetEnabled(false);
        twaList.push_back(&alpha);
    }
}

// Steering.

Vec2 GamePlayView::TouchAt(int index) const {
    // With no touches, the pointer's position stands in, which lets a mouse steer. Otherwise the
    // index is forced into the list, so 3 with two touches gives the second one, and -1 gives the
    // first.
    const std::vector<Touch>& touches = Input::Touches();
    return touches.empty() ? Input::PointerPosition() : touches[std::clamp(index, 0, int(touches.size()) - 1)].Position;
}

Vec3 GamePlayView::ScreenToWorld(Vec2 screenPoint) const {
    return m_UIRoot->Object().TransformPoint(Vec3(Canvas::FromScreen(screenPoint), 0));
}

// Decides which finger steers and then holds to that choice until OnFrame sees no touches. A lone
// touch is always taken. With several, the newest wins if it lies in the lower left quarter, else
// the last one found there; if none is there, touchIndex keeps its old value. On a 1920 x 1080
// screen, touches at (1500, 200) and then (300, 200) give index 1.
void GamePlayView::getTouchIndex() {
    const std::vector<Touch>& touches = Input::Touches();
    m_touchCount = static_cast<int>(touches.size());
    if (m_touchCount == 1) {
        touchIndex = 0;
        isProtectTouchList = true;
    } else if (m_touchCount >= 2 && !isProtectTouchList) {
        const Vec2 half = glm::floor(Screen::Size() / 2.f);
        const auto inLowerLeft = [&](const Touch& touch) {
            return touch.Position.x < half.x && touch.Position.y < half.y;
        };
        if (inLowerLeft(touches.back())) {
            touchIndex = m_touchCount - 1;
        } else {
            for (int index = 0; index < m_touchCount; ++index)
                if (inLowerLeft(touches[index]))
                    touchIndex = index;
        }
        // Set even when no touch was in the quarter, so the search is not repeated while fingers
        // remain on the screen.
        isProtectTouchList = true;
    }
}

// Brings the whole stick to the finger, so that steering starts from the centre wherever the press
// lands. The arrow window is told as well, if it is ready.
void GamePlayView::joysticPressDown() {
    const int count = static_cast<int>(Input::Touches().size());
    truePressPosition = ScreenToWorld(TouchAt(std::min(touchIndex, count - 1)));
    widget_gamePlay_joystick_tween_floatingContainer->SetPosition(truePressPosition);
    if (GamePlay_Arrow* arrow = ArrowWindow(mUITheme_GamePlayScene))
        arrow->SetStartPoint();
}

// Does nothing unless the match is being played. Otherwise it holds the knob within dragRadius of
// the ring's centre and sends the direction as an angle; how far the knob is pulled is not sent.
void GamePlayView::joysticPress() {
    if (!RUDP_GamePlay_OnMessage::Instance || !RUDP_GamePlay_OnMessage::Instance->IsPlayGame)
        return;
    // Keeps OnPhysicsStep from pulling the ring back under the finger.
    isJoyTouched = true;
    truePressPosition = dragPosition = ScreenToWorld(TouchAt(std::min(touchIndex, m_touchCount - 1)));
    basePosition = widget_joy_background_UI01001->Object().Position();
    Vec3 knob = dragPosition;
    if (glm::distance(basePosition, dragPosition) > dragRadius)
        knob = basePosition + glm::normalize(dragPosition - basePosition) * dragRadius;
    finalPosition = knob;
    ui_joy_joyTouch_UI01002->Object().SetPosition(finalPosition);
    const Vec3 offset = finalPosition - basePosition;
    // atan2 gives -180 to 180 degrees, and the step below turns the negative half into 180 to 360:
    // a pull straight down is -90 and is sent as 270. A knob exactly on the centre gives 0.
    float angle = glm::degrees(std::atan2(offset.y, offset.x));
    if (angle < 0)
        angle += 360;
    if (IPlayerOutput* output = Commands())
        output->SendInput(angle);
}

void GamePlayView::joysticRelease() {
    Log::Debug("joystick released");
    // Ring and knob are both children of the container, so the local position can be copied
    // straight across. Only the knob jumps back; the container drifts home in OnPhysicsStep now
    // that the stick is free.
    ui_joy_joyTouch_UI01002->Object().SetLocalPosition(widget_joy_background_UI01001->Object().LocalPosition());
    isJoyTouched = false;
    if (GamePlay_Arrow* arrow = ArrowWindow(mUITheme_GamePlayScene))
        arrow->EndDrag();
}

// Skill buttons and cool-downs.

IPlayerOutput* GamePlayView::Commands() const {
    // An Output that has been set takes precedence over the game server's process. With neither at
    // hand the result is null, and the senders drop the command silently.
    if (Output)
        return Output;
    const Handle<GameServer> server = World::GameServer();
    return server && server->_GameProcess ? server->_GameProcess.Get() : nullptr;
}

void GamePlayView::SendInput(Skill skill) const {
    if (IPlayerOutput* output = Commands())
        output->SendInput(skill);
}

// Locks the used slot for its own time and the others for at least the shared time. A slot whose
// remaining time, (1 - factor) * duration, is already as long keeps running: at 4 s and factor
// 0.75, 1 s is left, so a shared time of 0.5 changes nothing while 1.5 restarts it at 1.5. If
// either time is 0, no slot is touched.
void GamePlayView::startCD(int index, float own, float shared) {
    if (own == 0 || shared == 0)
        return;
    // Lets finishCD enable buttons again after disableOther has blocked it.
    isFinsihDirectly = true;
    for (int other = 0; other < kButtons; ++other) {
        TweenFill& fill = *twf_CDList[other];
        if (other == index) {
            ui_skillList[other]->SetEnabled(false);
            fill.duration = own;
            fill.ResetToBeginning();
            fill.PlayForward();
        } else if (shared > (1 - fill.Factor()) * fill.duration) {
            ui_skillList[other]->SetEnabled(false);
            fill.duration = shared;
            fill.ResetToBeginning();
            fill.PlayForward();
        }
    }
}

// Runs when a slot's shade has emptied. After disableAll or disableOther the flag is down, so a
// cool-down that ends while the view is hidden cannot revive its button; an unavailable item keeps
// its button disabled too.
void GamePlayView::finishCD(int index) {
    if (!isFinsihDirectly || !isItemAvailable(index))
        return;
    ui_skillList[index]->SetEnabled(true);
    for (TweenComponent* glow : {static_cast<TweenComponent*>(twf_skillGlowList[index].Get()),
                                 static_cast<TweenComponent*>(tws_skillGlowList[index].Get())}) {
        // The rewind is needed because the tweens still stand at the end of their last flash.
        glow->ResetToBeginning();
        glow->PlayForward();
    }
}

void GamePlayView::disableAll() {
    // No slot has index -1, so none is spared.
    disableOther(-1);
}

void GamePlayView::disableOther(int index) {
    isFinsihDirectly = false;
    for (int other = 0; other < kButtons; ++other)
        if (other != index) {
            ui_skillList[other]->SetEnabled(false);
            // Shades the whole button, as at the start of a cool-down.
            ui_CDList[other]->Set("fill", 1.f);
        }
}

void GamePlayView::PressSpeedUp() {
    if (isCDComplete(Input_::SpeedUp))
        SendInput(Skill::SpeedUp);
}

// Sent without asking for the cool-down, so a snake that is speeding can be slowed whatever state
// the button is in.
void GamePlayView::ReleaseSpeedUp() {
    SendInput(Skill::SpeedDown);
}

void GamePlayView::PressJump() {
    if (!isCDComplete(Input_::Jump))
        return;
    // The cool-down starts with the press itself and does not wait for an answer. With a cool-down
    // of 5 and a spell time of 1, jump is locked for 5 and the other buttons for at least 1.
    startCD(Input_::Jump, CDtimeList[Input_::Jump], SpelltimeList[Input_::Jump]);
    SendInput(Skill::Jump);
}

void GamePlayView::PressInvincible() {
    if (!isCDComplete(Input_::Invincible))
        return;
    startCD(Input_::Invincible, CDtimeList[Input_::Invincible], SpelltimeList[Input_::Invincible]);
    SendInput(Skill::Invisible);
}

// Points into the own snake's first skill entry, so writing through it changes the stored count.
// Null without a snake or without skills. Fetch it anew for each use, as the entry can go away
// with the snake.
int* GamePlayView::RacialSkillQuantity() const {
    DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    return own && !own->SkillDatas.empty() ? &own->SkillDatas.front().UseQuantity : nullptr;
}

// Needs a count above zero as well as a finished cool-down, so the quantity never drops below zero
// here. The count is lowered locally before the use is sent.
void GamePlayView::PressRacialSkill() {
    int* quantity = RacialSkillQuantity();
    if (!quantity || *quantity <= 0 || !isCDComplete(Input_::RacialSkill))
        return;
    startCD(Input_::RacialSkill, CDtimeList[Input_::RacialSkill], SpelltimeList[Input_::RacialSkill]);
    --*quantity;
    ui_itemValueList[Input_::RacialSkill]->SetText(std::to_string(*quantity));
    Log::Debug("racial skill pressed, {} left", *quantity);
    // gSnake needs no check of its own: a quantity that is not null proves that the snake is
    // there.
    RUDP_GamePlay_SendMessage::CN_UseSkill(DudavIzaveSnakeManager::gSnake->playerID, 10);
}

void GamePlayView::UPItemValue() {
    if (const int* quantity = RacialSkillQuantity())
        ui_itemValueList[Input_::RacialSkill]->SetText(std::to_string(*quantity));
}

void GamePlayView::writeItemValue() {
    // itemValueList holds entries for the last two slots alone, so slots 2 and 3 read its entries
    // 0 and 1.
    for (int index : {Input_::RacialSkill, Input_::Invincible})
        ui_itemValueList[index]->SetText(std::to_string(itemValueList[index - 2]));
}

// Show, hide and end.

void GamePlayView::showGamePlayView() {
    for (std::size_t group = 0; group < tweenViewList.size(); ++group) {
        twaList[group]->PlayForward();
        tweenViewList[group]->PlayForward();
    }
    // Gives each slot a cool-down of a hundredth of a second in place of whatever was running. Its
    // end goes through finishCD, which enables the available buttons and flashes them.
    for (int index = 0; index < kButtons; ++index)
        startCD(index, 0.01f, 0.01f);
}

void GamePlayView::hideGamePlayView() {
    for (std::size_t group = 0; group < tweenViewList.size(); ++group) {
        twaList[group]->PlayReverse();
        tweenViewList[group]->PlayReverse();
    }
    // Also lowers the flag that finishCD checks, so the buttons stay off until startCD runs again.
    disableAll();
}

void GamePlayView::endGame() {
    hideGamePlayView();
    // After the end of the match a reboot must not slide the controls back in.
    DudavIzave::Event_playerReboot.Remove(this, &GamePlayView::showGamePlayView);
}

void GamePlayView::BackToLobby() {
    // The fade starts at once, while the change of scene waits for the delayed call and so does
    // not cut it off.
    CameraEffect::FadeOut();
    CallLater("BackToLobby", 1, &GamePlayView::switchScene);
}

// The lobby, through the scene loader of the game's windows.
void GamePlayView::switchScene() {
    MatchNotices::LobbyWanted.Raise();
}

// Each frame and physics step.

void GamePlayView::OnFrame() {
    // IsReSkill remembers a death until the snake is back to normal. The count is thus rewritten
    // once per revival and not on each frame.
    if (const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get()) {
        if (!IsReSkill && own->playerSnakeStatus == DudavIzave::die) {
            IsReSkill = true;
        } else if (IsReSkill && own->playerSnakeStatus == DudavIzave::normal) {
            IsReSkill = false;
            UPItemValue();
        }
    }
    // Only when the last finger has left may getTouchIndex choose a new steering touch.
    if (Input::Touches().empty())
        isProtectTouchList = false;
}

void GamePlayView::OnPhysicsStep() {
    if (!gSnake)
        return;
    if (!isJoyTouched && !gSnake->HasStatus(DudavIzave::destroy)) {
        SceneObject& container = *widget_gamePlay_joystick_tween_floatingContainer;
        // Covers a fifth of the remaining way per step: 100 units off becomes 80, then 64, then
        // 51.2. Working in the physics step keeps the pace independent of the frame rate.
        container.SetPosition(glm::mix(container.Position(), joy_bg_pos, 0.2f));
    }
    gamePlayValueUpdate();
    wifiStatusUpdate(Time::kPhysicsStepSeconds);
}

// Expects the caller to have checked gSnake, as OnPhysicsStep does. While the status is below 2
// the last texts stay on show.
void GamePlayView::gamePlayValueUpdate() {
    if (gSnake->playerSnakeStatus < 2)
        return;
    // The streams are members and are reused, so they must be emptied first or each step would
    // append to the text before.
    sb_lengthCont.str({});
    sb_beatTimesCont.str({});
    sb_lengthCont << "長度" << gSnake->currentLength();
    sb_beatTimesCont << "擊敗" << gSnake->playerBeatTimes;
    ui_status_gameLength_value->SetText(sb_lengthCont.view());
    ui_status_gameBeatTimes_value->SetText(sb_beatTimesCont.view());
}

void GamePlayView::wifiStatusUpdate(float seconds) {
    time += seconds;
    ping /= 2;
    if (time <= 1)
        return;
    struct Quality {
        const char* icon;
        const char* text;
        Color color;
        float ping;
    };
    const Quality quality = ping > 0.07f   ? Quality{"U01052", "連線不良", kRed, 0.5f}
                            : ping > 0.04f ? Quality{"U01053", "稍有延遲", kYellow, 0.25f}
                                           : Quality{"U01054", "網路良好", kGreen, 0.05f};
    ui_status_wifi_thumbnail_U01054->SetSprite(AtlasSprite(quality.icon));
    ui_status_wifi_volum->SetText(quality.text);
    ui_status_wifi_volum->SetColor(quality.color);
    ping = quality.ping;
    time = 0;
}

} // namespace Vyperon
