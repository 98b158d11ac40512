/*
 * Keeps a marker on the floor under a snake's head and opens or closes the own snake's skill aim.
 * OnStart makes both objects, OnFrame moves the marker with the head and hides it once the snake
 * is dead, and OnDestroyed removes them. A head without a snake gets neither, so the other methods
 * test the handles first.
 */
#include "match/snake/snake_head.h"

#include "combat/input/skill_aim.h"
#include "engine/physics/physics.h"
#include "match/control/player_move.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/segment_components.h"
#include "match/world/world_manager.h"

namespace Vyperon {

void SnakeHeadArrow::Open(bool isPlayer) {
    Arrow->SetActive(isPlayer);
    Enemy->SetActive(!isPlayer);
    Now = isPlayer ? Arrow : Enemy;
}

void SnakeHeadArrow::UpdatePot(const SceneObject& head, bool isOpen) {
    Object().SetActive(isOpen);
    if (!isOpen)
        return;
    Object().SetLocalScale(head.LocalScale());
    // The mask lets the ray hit the ground layer only. On a miss the marker keeps its former
    // position and the Floor part is hidden.
    const auto ground = Physics::Raycast(head.Position(), -kUp, Physics::kUnlimited, 1u << MatchLayer::kGround);
    if (ground)
        Object().SetPosition(ground->point + Vec3(0, 0.2f, 0));
    Floor->SetActive(ground && ground->distance > 1);

    // While the stick is dragged, the own arrow shows the wished direction instead of the head's.
    // A stick angle of 90 gives a yaw of 0, and 0 gives 90.
    const bool followsStick = Now == Arrow && GamePlayUI_PlayerMove::IsOnBeginDrag();
    Now->SetEulerAngles({0, followsStick ? 90 - GamePlayUI_PlayerMove::Instance->Angle : head.EulerAngles().y, 0});
}

DudavIzave* SnakeHead::View() const {
    return GS ? GS->gSnake.Get() : nullptr;
}

void SnakeHead::OnStart() {
    GS = Object().Get<GSidentification>();
    if (!View() || !ArrowTemplate)
        return;
    Arrow = Instantiate(ArrowTemplate).Get<SnakeHeadArrow>();
    Arrow->Open(View()->IsOwn());
    if (View()->IsOwn() && AimTemplate) {
        Aim = Instantiate(AimTemplate, Vec3(0), {}, Object().Parent()).Get<SkillAim>();
        Aim->initial(Object());
        Aim->SetThis(false, true);
    }
}

void SnakeHead::OpenSkillAim(const SkillAim_Data& data) {
    if (Aim) {
        Aim->Data = data;
        Aim->SetThis(true, true);
    }
}

void SnakeHead::CloseSkillAim() {
    if (Aim)
        Aim->SetThis(false, true);
}

void SnakeHead::OnFrame() {
    if (View() && Arrow)
        Arrow->UpdatePot(Object(), !View()->IsDie());
}

void SnakeHead::OnDestroyed() {
    if (Arrow)
        Arrow->Object().Destroy();
    if (Aim)
        Aim->Object().Destroy();
}

} // namespace Vyperon
