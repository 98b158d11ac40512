/*
 * Connects the buttons of the match screen with the own snake. On a slot button a press opens the
 * aim indicator, a drag steers the snake, and a release uses the skill and closes the indicator.
 * The manager hides the slot buttons at its start and fills them on the first frame in which the
 * snake has skills. From then on each slot button keeps its cool-down display up to date by
 * itself, while the manager handles speed-up and jump.
 */
#include "combat/input/skill_buttons.h"

#include "combat/skills/skill_base.h"
#include "combat/skills/skill_message.h"
#include "engine/core/log.h"
#include "engine/ui/widgets.h"
#include "match/control/player_move.h"
#include "match/offline/main_caculate.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/snake_head.h"
#include "match/world/snake_manager.h"

namespace Vyperon {
namespace {

using Category = VyperPacket::Skill::Category;

// How far a held skill button is dragged, in design units, before the drag steers.
constexpr float kAimDeadZone = 24;

// Looked up anew for each use, since there may be no own snake at the moment; callers have to
// check for null.
DudavIzave* Own() {
    return DudavIzaveSnakeManager::gSnake.Get();
}

void Send(Category category) {
    if (DudavIzave* own = Own())
        own->SendSkill(category);
}

SnakeHead* OwnHead() {
    const DudavIzave* own = Own();
    return own && own->Head() ? own->Head()->Get<SnakeHead>() : nullptr;
}

// A cool-down of no length is over at once.
float Progress(const DudavIzave& own, int slot) {
    // Three seconds passed of a cool-down of twelve give 0.25. The slot is not checked here, so
    // callers must have passed HasSlot first.
    const float seconds = own.CoolDownCDTime(slot);
    return seconds > 0 ? std::clamp(own.SkillDatas[slot].CDTimeN / seconds, 0.0f, 1.0f) : 1;
}

bool HasSlot(const DudavIzave* own, int slot) {
    return own && slot >= 0 && slot < std::ssize(own->SkillDatas);
}

} // namespace

void GamePlayUI_SkillButtonData::Show(bool isShown) {
    // The object stays active and only turns transparent, so its frames go on. Without the second
    // call an invisible button would still take touches.
    auto& group = Object().GetOrAdd<CanvasGroup>();
    group.SetAlpha(isShown ? 1 : 0);
    group.SetBlocksHits(isShown);
}

void GamePlayUI_SkillButtonData::OnStart() {
    // A button without a slot gets no skill handlers; the manager attaches its own to the speed-up
    // button and the jump area.
    if (Index < 0)
        return;
    DownAction.Add(this, [this](auto&) {
        DudavIzave* own = Own();
        if (!own || !own->Examine(Index))
            return;
        const SkillMessage::SkillData* skill = SkillMessage::FindSkill(own->SkillDatas[Index].SkillIndex);
        // Set even if the skill's row is not found, so a drag then steers without an indicator.
        isAiming_ = true;
        if (GamePlayUI_SkillButtonManager::Instance && skill)
            GamePlayUI_SkillButtonManager::Instance->OpenSkillAim(SkillBase::AimData(skill->OBJ->Get<SkillBase>()));
    });
    UpAction.Add(this, [this](auto&) {
        // The skill is examined again on release, because its state can change while the finger is
        // down. The indicator closes whether or not the skill is used.
        isAiming_ = false;
        if (const DudavIzave* own = Own(); own && own->Examine(Index))
            UseSkill();
        if (GamePlayUI_SkillButtonManager::Instance)
            GamePlayUI_SkillButtonManager::Instance->CloseSkillAim();
    });
}

void GamePlayUI_SkillButtonData::OnPointerDown(const PointerEvent&) {
    DownAction.Raise(*this);
}

// While the finger holds a ready skill, it steers as the joystick does, so that the skill aims where the head turns.
void GamePlayUI_SkillButtonData::OnDrag(const PointerEvent& event) {
    Widget* widget = Object().Get<Widget>();
    if (!isAiming_ || !widget || !GamePlayUI_PlayerMove::Instance)
        return;
    const Vec2 way = widget->ScreenToLocal(event.Position);
    // A drag of (10, 10) has a length of about 14 and is ignored, since so small a move gives no
    // steady angle. At (30, 30) the heading is 45 degrees.
    if (glm::length(way) >= kAimDeadZone)
        GamePlayUI_PlayerMove::Instance->SetDirection(glm::degrees(std::atan2(way.y, way.x)));
}

void GamePlayUI_SkillButtonData::UseSkill() {
    if (Press_Particle)
        Press_Particle->SetTrigger("Play");
    Log::Debug("檢查並使用技能:{}", Index);
    if (DudavIzave* own = Own())
        own->ExamineAndSendSkill(Index);
}

void GamePlayUI_SkillButtonData::OnFrame() {
    const DudavIzave* own = Own();
    if (!Image_CD || !HasSlot(own, Index))
        return;
    const float fill = Progress(*own, Index);
    Image_CD->Set("fill", fill);
    const bool isFull = fill >= 1;
    // Effects and icons change only when the state flips, not on each frame. The flag starts as
    // false, so a skill that is ready from the beginning plays its flash once.
    if (isFull == _fillAmount)
        return;
    _fillAmount = isFull;
    if (isFull && Time_Particle)
        Time_Particle->SetTrigger("Play");
    if (UnImage_Skill)
        UnImage_Skill->Object().SetActive(!isFull);
    if (Image_Skill)
        Image_Skill->Object().SetActive(isFull);
}

void GamePlayUI_SkillButtonManager::OnStart() {
    Instance = this;
    BigSkill->DownAction.Add(this, [this](auto&) { HoldSpeedUp(true); });
    BigSkill->UpAction.Add(this, [this](auto&) { HoldSpeedUp(false); });
    DragSkill->EnterAction.Add(this, [](auto&) { Send(Category::Jump); });
    for (const Handle<GamePlayUI_SkillButtonData>& button : Skills)
        button->Show(false);
}

void GamePlayUI_SkillButtonManager::OnFrame() {
    const DudavIzave* own = Own();
    if (!own || own->SkillDatas.empty())
        return;
    // This runs once, and not before the snake has skill slots, because the icons are chosen by
    // the slots' skill rows.
    if (!IsStartInitial) {
        IsStartInitial = IsUpdateSkill = true;
        SetSkillButtonActive_All(true);
        IsUpdateSkill = false;
        return;
    }
    if (Input::KeyPressed("Space"))
        HoldSpeedUp(true);
    if (Input::KeyReleased("Space"))
        HoldSpeedUp(false);
}

void GamePlayUI_SkillButtonManager::HoldSpeedUp(bool isHeld) {
    // The comparison shows place 0 while the button is free and the rest while it is held: with
    // three objects, holding hides the first and shows the other two.
    for (std::size_t i = 0; i < Button_Flows.size(); ++i)
        Button_Flows[i]->SetActive((i > 0) == isHeld);
    Send(isHeld ? Category::SpeedUp : Category::SpeedDown);
}

// Offline rooms have no server to echo a skill, so they show no slot buttons.
void GamePlayUI_SkillButtonManager::SetSkillButtonActive_All(bool IsActive) {
    for (int i = 0; i < std::ssize(Skills); ++i)
        if (IsActive && !MainCaculate::Inst)
            SetSkillData(i);
        else
            Skills[i]->Show(false);
    // Speed-up and jump also work offline, so these two follow IsActive alone.
    BigSkill->Show(IsActive);
    DragSkill->Show(IsActive);
}

void GamePlayUI_SkillButtonManager::SetSkillData(int index) {
    // An index outside Skills throws std::out_of_range, while a slot that the snake lacks merely
    // hides the button.
    GamePlayUI_SkillButtonData& button = *Skills.at(index);
    const DudavIzave* own = Own();
    const SkillMessage::SkillData* skill =
        HasSlot(own, index) ? SkillMessage::FindSkill(own->SkillDatas[index].SkillIndex) : nullptr;
    button.Show(skill != nullptr);
    if (!skill)
        return;
    for (ImageWidget* image : {button.Image_Skill.Get(), button.UnImage_Skill.Get()})
        if (image)
            image->SetSprite(skill->Icon);
    // Filled at once, so that the button does not show an old value until its next frame.
    if (button.Image_CD)
        button.Image_CD->Set("fill", Progress(*own, index));
}

void GamePlayUI_SkillButtonManager::OpenSkillAim(const SkillAim_Data& data) {
    if (SnakeHead* head = OwnHead())
        head->OpenSkillAim(data);
}

void GamePlayUI_SkillButtonManager::CloseSkillAim() {
    if (SnakeHead* head = OwnHead())
        head->CloseSkillAim();
}

} // namespace Vyperon
