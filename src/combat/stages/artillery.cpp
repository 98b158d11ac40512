/*
 * Runs a gun that monsters wear down and players capture by staying near it. Each frame takes
 * damage first, then advances the hold, then derives the hold's share for the gas effects, and
 * last updates the head display. That order lets a death in the damage step stop the hold and the
 * gas in the same frame. Losing all HP reports GameOver to the stage, while a completed hold
 * starts the configured stage and switches the object off.
 */
#include "combat/stages/artillery.h"

#include "combat/channel/send_message.h"
#include "combat/stages/monster_manager.h"
#include "combat/stages/scene_event_m301.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/animation.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "match/markers/head_markers.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/segment_components.h"

#include <numeric>

namespace Vyperon {
namespace {

constexpr int kPlayerCount = 10;
// A holder may stray this far beyond the trigger before the hold lets go of them.
constexpr float kHoldSlack = 0.5f;
// Gas effect n comes on once the hold is past these shares.
constexpr std::array<float, 4> kGasShares = {0, 0.3f, 0.5f, 0.7f};

GSidentification* SegmentOf(const Collider& collider) {
    return collider.Object().Get<GSidentification>();
}

template <typename T, typename U>
bool Contains(const std::vector<T>& items, const U& item) {
    return std::ranges::find(items, item) != items.end();
}

} // namespace

void ArtilleryHeadUI::SetHP(int HP) {
    // Lost hearts turn invisible but stay active: an HP of 2 with three hearts shows the first
    // two.
    for (std::size_t index = 0; index < LoveList.size(); ++index)
        if (LoveList[index])
            LoveList[index]->SetAlpha(static_cast<int>(index) < HP ? 1.0f : 0.0f);
}

void ArtilleryHeadUI::SetOccupiedValue(float BaseValue, float NowValue) {
    // The slider gets a share, so 5 of 20 seconds gives 0.25; a base of 0 is left out to avoid
    // dividing by it.
    if (OccupiedSlider && BaseValue > 0)
        OccupiedSlider->SetValue(NowValue / BaseValue);
}

void Artillery::OnStart() {
    headUI_ = Object().Get<ShowHeadUI>();
    stage_ = SceneEvent_M301::Instance;
    animation_ = Object().GetInChildren<Animation>();
    if (Object().ChildCount() > 0)
        model_ = Object().Child(0).GetInChildren<MeshRenderer>();
    if ((trigger_ = Object().Get<SphereCollider>()))
        trigger_->radius = OccupieRange;
    // Both lists hold consecutive ids: the monsters' from kFirstMonsterID on, the holders' from 0
    // to 9.
    InjureIDs.resize(MonsterManager::kMonsterIDCount);
    std::iota(InjureIDs.begin(), InjureIDs.end(), MonsterManager::kFirstMonsterID);
    OccupiedIDs.resize(kPlayerCount);
    std::iota(OccupiedIDs.begin(), OccupiedIDs.end(), 0);
}

void Artillery::OnTriggerEnter(Collider& other) {
    GSidentification* segment = SegmentOf(other);
    Log::Debug("進入{}", other.Object().Name());
    // Each segment that enters is an entry of its own. Leaving the trigger removes none; Hold
    // drops them by distance.
    if (segment && segment->gSnake && Contains(OccupiedIDs, segment->id()))
        Holders.emplace_back(segment);
}

void Artillery::OnTriggerExit(Collider& other) {
    Log::Debug("離開{}", other.Object().Name());
}

void Artillery::OnFrame() {
    Damage();
    Hold();
    Gas();
    ShowHead();
}

// Each segment within reach counts on its own. A dying monster is still in reach for a moment: it costs nothing more,
// and neither does one whose removal is still on its way, which takes longer than a check on a slow link.
void Artillery::Damage() {
    if (IsDeath || Time::Now() < InjuryTimeN)
        return;
    InjuryTimeN = Time::Now() + InjuryTime;
    // Monsters already counted are remembered only until they are gone or dying.
    std::erase_if(leaving_, [](const Handle<DudavIzave>& monster) { return !monster || monster->IsDie(); });
    std::vector<Handle<DudavIzave>> hit;
    for (const Collider* collider : Physics::OverlapSphere(Object().Position(), InjuryRange)) {
        const GSidentification* segment = SegmentOf(*collider);
        if (!segment || !segment->gSnake || segment->gSnake->IsDie() || !Contains(InjureIDs, segment->id()) ||
            Contains(leaving_, segment->gSnake))
            continue;
        // Collected apart from leaving_ so that further segments of the same monster still count
        // in this check: three segments in reach take an HP of 5 to 2. Later checks then pass over
        // that monster.
        if (!Contains(hit, segment->gSnake))
            hit.push_back(segment->gSnake);
        --HP;
        if (const auto sender = RUDP_GamePlay_SendMessage::Instance)
            sender->Send_ApplayDamage(segment->id(), 0, SceneEvent_M301::kRemovalAttack, segment->id());
        if (HP > 0) {
            if (animation_)
                animation_->Play("Hit_01");
            continue;
        }
        if (animation_)
            animation_->Play("Death_02");
        if (stage_)
            stage_->PlayGame(Vyperon::GameStageEnum::GameOver);
        IsDeath = true;
        // The hit list is dropped here, which has no effect, since IsDeath blocks all later
        // checks.
        return;
    }
    leaving_.insert(leaving_.end(), hit.begin(), hit.end());
}

void Artillery::Hold() {
    if (IsDeath || Holders.empty())
        return;
    // Time runs at the same pace for one holder or several. With none it pauses and keeps its
    // value.
    OccupiedTimer += Time::Delta();
    if (model_ && model_->material) {
        // Gas computes this share after Hold, so the colour trails the timer by one frame.
        const float v = Occupiedvalue;
        model_->OwnMaterial().SetColor("_ColorB", Color(v, v, v, 1));
    }
    if (OccupiedTimer >= EndTime) {
        if (stage_)
            stage_->PlayGame(GameStageEnum);
        if (headUI_)
            headUI_->Stop();
        Object().SetActive(false);
    }
    const float reach = OccupieRange + kHoldSlack;
    // Cleared after the timer has advanced, so a holder who has just left still counts for this
    // frame. Distance is measured between object positions: a range of 5 lets go beyond 5.5.
    std::erase_if(Holders, [&](const Handle<GSidentification>& segment) {
        return !segment || !segment->gSnake || segment->gSnake->HasStatus(DudavIzave::destroy) ||
               glm::distance(segment->Object().Position(), Object().Position()) > reach;
    });
}

void Artillery::Gas() {
    if (IsDeath) {
        for (const Handle<SceneObject>& gas : GasFX)
            if (gas && gas->IsActiveSelf())
                gas->SetActive(false);
        return;
    }
    // Without a hold time the share counts as full.
    Occupiedvalue = EndTime > 0 ? OccupiedTimer / EndTime : 1;
    // At most one stage passes per frame. The first lights nothing; passing 0.3, 0.5 and 0.7
    // lights entries 0, 1 and 2, so GasFX needs three entries.
    if (GasStage < static_cast<int>(kGasShares.size()) && Occupiedvalue > kGasShares[GasStage]) {
        if (GasStage > 0 && GasFX[GasStage - 1])
            GasFX[GasStage - 1]->SetActive(true);
        ++GasStage;
    }
}

void Artillery::ShowHead() {
    if (!headUI_ || !headUI_->IsPlay())
        return;
    // Looked up once the head display is playing, then kept.
    if (!headIcon_)
        headIcon_ = headUI_->GetHeadUI()->GetInChildren<ArtilleryHeadUI>();
    if (!headIcon_)
        return;
    // The widget is touched only when a value differs from the one last shown, which is stored in
    // the same step.
    if (HP != OldHP)
        headIcon_->SetHP(OldHP = HP);
    if (OccupiedTimer != OldOccupiedTimer)
        headIcon_->SetOccupiedValue(EndTime, OldOccupiedTimer = OccupiedTimer);
}

} // namespace Vyperon
