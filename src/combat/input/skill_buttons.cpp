#include "combat/input/skill_buttons.h"

#include "engine/ui/widget.h"
#include "match/world/snake_manager.h"

namespace Vyperon {
namespace {

using Category = VyperPacket::Skill::Category;

void Send(Category category) {
    if (DudavIzaveSnakeManager::gSnake)
        DudavIzaveSnakeManager::gSnake->SendSkill(category);
}

} // namespace

void GamePlayUI_SkillButtonData::Show(bool isShown) {
    auto& group = Object().GetOrAdd<CanvasGroup>();
    group.SetAlpha(isShown ? 1 : 0);
    group.SetBlocksHits(isShown);
}

void GamePlayUI_SkillButtonManager::OnStart() {
    Instance = this;
    BigSkill->DownAction.Add(this, [this](auto&) { HoldSpeedUp(true); });
    BigSkill->UpAction.Add(this, [this](auto&) { HoldSpeedUp(false); });
    DragSkill->EnterAction.Add(this, [](auto&) { Send(Category::Jump); });
}

void GamePlayUI_SkillButtonManager::OnFrame() {
    if (Input::KeyPressed("Space"))
        HoldSpeedUp(true);
    if (Input::KeyReleased("Space"))
        HoldSpeedUp(false);
}

void GamePlayUI_SkillButtonManager::HoldSpeedUp(bool isHeld) {
    for (std::size_t i = 0; i < Button_Flows.size(); ++i)
        Button_Flows[i]->SetActive((i > 0) == isHeld);
    Send(isHeld ? Category::SpeedUp : Category::SpeedDown);
}

void GamePlayUI_SkillButtonManager::SetSkillButtonActive_All(bool IsActive) {
    BigSkill->Show(IsActive);
    DragSkill->Show(IsActive);
}

} // namespace Vyperon
