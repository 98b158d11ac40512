/*
 * Splits the room into two sides on every frame while the match runs, and hands the own snake to
 * the strike event. The receiver is looked up at start and again each frame until it is found;
 * before play begins, nothing is assigned.
 */
#include "combat/stages/scene_event_m201.h"

#include "combat/channel/on_message.h"
#include "combat/skills/skill_base.h"
#include "combat/stages/turtle_lightning_event.h"
#include "match/snake/dudav_izave.h"
#include "match/world/snake_manager.h"

namespace Vyperon {

void SceneEvent_M201::OnStart() {
    if (TurtleLightningEvent)
        TurtleLightningEvent->Object().SetActive(false);
    if (!Receiver)
        Receiver = RUDP_GamePlay_OnMessage::Instance;
}

void SceneEvent_M201::OnFrame() {
    if (!Receiver)
        Receiver = RUDP_GamePlay_OnMessage::Instance;
    if (!Receiver || !Receiver->IsPlayGame)
        return;
    DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    // SetTarget would restart the watch on each frame and the strike would never come due, so
    // Target is written directly.
    if (TurtleLightningEvent)
        TurtleLightningEvent->Target = own;
    for (const Handle<DudavIzave>& view : DudavIzaveSnakeManager::currentRoomPlayer) {
        if (!view)
            continue;
        const bool isOwn = view.Get() == own;
        const auto side = static_cast<Character_Camp>(isOwn ? kOwnCamp : kOtherCamp);
        const auto other = static_cast<Character_Camp>(isOwn ? kOtherCamp : kOwnCamp);
        view->Have_Camp = side;
        view->Friendly_Camp = {side};
        view->Hostility_Camp = {other};
        view->SendStatus = isOwn ? 1 : 2;
    }
}

} // namespace Vyperon
