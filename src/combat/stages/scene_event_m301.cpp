/*
 * Runs the raid around one pending stage. PlayGame stores a stage, OnFrame carries it out once and
 * puts NoStage back, and the mode chosen by it, GameMode for a fight or MovieMode for a cut-scene,
 * sets flags that the later steps of each frame obey. Those steps steer the monsters, steer the
 * own snake to a point and bring the own snake back after its destruction. They share
 * MonstersStage, which selects the point list, and PlayerResurrectionPointIndex, which selects the
 * point in it.
 */
#include "combat/stages/scene_event_m301.h"

#include "combat/channel/on_message.h"
#include "combat/channel/send_message.h"
#include "combat/stages/monster_manager.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/event_list.h"
#include "match/snake/dudav_izave.h"
#include "match/world/snake_manager.h"
#include "render/camera_effect.h"

namespace Vyperon {
namespace {

// GameMode wraps the point index by this number and not by the list's size, so a shorter list
// could leave the index past its end.
constexpr int kSharedPoints = 3;

bool IsDestroyed(const DudavIzave& snake) {
    return snake.HasStatus(DudavIzave::destroy);
}

// The tween players are windows' helpers; they take their cue as a command.
void PlayTween(const Handle<SceneObject>& object) {
    if (object)
        BoundCall{object, "PlayTween", {}}.Invoke();
}

// Null for an index outside the list as well as for an empty handle, so callers need only one
// check.
SceneObject* PointAt(const std::vector<Handle<SceneObject>>& points, int index) {
    return index >= 0 && index < static_cast<int>(points.size()) ? points[index].Get() : nullptr;
}

bool IsFightStage(int stage) {
    return stage >= 1 && stage <= 3;
}

} // namespace

// Without a receiver the stage is only logged and GameStage stays as it was. Only one stage can be
// pending: a second call before the next frame replaces the first.
void SceneEvent_M301::PlayGame(GameStageEnum stage) {
    if (Receiver())
        GameStage = stage;
    Log::Debug("觸發了事件:{}", EnumName(stage));
}

Handle<RUDP_GamePlay_OnMessage> SceneEvent_M301::Receiver() const {
    return RUDP_GamePlay_OnMessage::Instance;
}

void SceneEvent_M301::OnStart() {
    if (AnimatorCamera)
        AnimatorCamera->SetActive(false);
    if (Event_Fort1_OBJ)
        Event_Fort1_OBJ->SetActive(false);
}

void SceneEvent_M301::OnFrame() {
    const auto receiver = Receiver();
    // Initialization closes this block after its first run, so the door event plays here once.
    // Monster control, the walk to safety and resurrection all wait for it.
    if (!Initialization && receiver && receiver->IsPlayGame_LoadAll) {
        Initialization = true;
        PlayTween(Event_CloseDoor_OBJ);
        UseMatchCamera(false);
        IsControlPlayerToSafetyZone = true;
        GameStage = GameStageEnum::NoStage;
    }
    switch (GameStage) {
    case GameStageEnum::Artillery1_Play:
        FightStage(1);
        break;
    case GameStageEnum::Artillery2_Play:
        FightStage(2);
        break;
    case GameStageEnum::Artillery3_Play:
        FightStage(3);
        break;
    case GameStageEnum::Artillery1_End:
        EndStage(1);
        break;
    case GameStageEnum::Artillery2_End:
        EndStage(2);
        break;
    case GameStageEnum::Artillery3_End:
        EndStage(3);
        break;
    default:
        break;
    }
    RunTestSwitches();
    if (!Initialization)
        return;
    ControlMonsters();
    ControlPlayerToSafetyZone();
    AutomaticResurrection();
}

// MonstersStage is set first, since GameMode reads it to choose the points. The stage must be 1 to
// 3, because stage - 1 indexes three-element arrays.
void SceneEvent_M301::FightStage(int stage) {
    MonstersStage = stage;
    GameMode();

    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    if (MarkTarget && own && own->Head() && Artillery[stage - 1]) {
        MarkTarget->SourceTarget = own->Head();
        MarkTarget->Target = Artillery[stage - 1];
        MarkTarget->Play();
    }

    const MonsterManager* monsters = MonsterManager::Instance.Get();
    const std::vector<std::string>& names = StageMonsters(stage);
    const int wanted = std::array{MonsterStageQuantity_1, MonsterStageQuantity_2, MonsterStageQuantity_3}[stage - 1];
    // Only the shortfall is requested: with 5 wanted and 3 in the list, 2 are asked for. Dead
    // monsters still count, as they stay in the list and ControlMonsters brings them back. A
    // negative result skips the loop.
    const int missing = monsters ? wanted - static_cast<int>(monsters->Monsters.size()) : 0;
    for (int i = 0; i < missing && !names.empty(); ++i)
        if (const SceneObject* point = RandomSpawnPoint())
            monsters->NewMonster(Random::Pick(names), point->Position());
    GameStage = GameStageEnum::NoStage;
}

// MonstersStage is left alone, so during the cut-scene the own snake heads for a point of the last
// fight's list.
void SceneEvent_M301::EndStage(int stage) {
    MovieMode();
    const std::array forts{Event_Fort1_OBJ, Event_Fort2_OBJ, Event_Fort3_OBJ};
    if (const Handle<SceneObject>& fort = forts[stage - 1]) {
        fort->SetActive(true);
        PlayTween(fort);
    }
    GameStage = GameStageEnum::NoStage;
}

void SceneEvent_M301::GameMode() {
    UseMatchCamera(true);
    IsAutomaticResurrection = true;
    IsControlPlayerToSafetyZone = false;
    IsControlMonster = true;

    const auto sender = RUDP_GamePlay_SendMessage::Instance;
    const std::vector<Handle<DudavIzave>> room = DudavIzaveSnakeManager::currentRoomPlayer;
    // Snake i goes to point i, and a snake beyond the end of the list is not moved. The shared
    // index steps once per room entry, even an empty one: from 0, four entries leave it at 1.
    for (std::size_t i = 0; i < room.size(); ++i) {
        const SceneObject* point = PointAt(StagePoints(), static_cast<int>(i));
        if (room[i] && point && sender && IsFightStage(MonstersStage))
            sender->CN_SetPlayerPos(room[i]->playerID, point->Position());
        PlayerResurrectionPointIndex = (PlayerResurrectionPointIndex + 1) % kSharedPoints;
    }

    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    if (own && own->Head() && Player_ShowHeadUI) {
        Player_ShowHeadUI->SetFollow(own->Head());
        if (!PlayerLanguagePrompt.empty())
            Player_ShowHeadUI->ShowIconOBJ = Random::Pick(PlayerLanguagePrompt);
        Player_ShowHeadUI->Play();
    }
}

// Each listed monster gets a damage message that carries its own id twice. Switching
// IsControlMonster off also stops the respawn in ControlMonsters, which would otherwise bring them
// back during the cut-scene.
void SceneEvent_M301::MovieMode() {
    if (const auto monsters = MonsterManager::Instance; monsters && RUDP_GamePlay_SendMessage::Instance)
        for (const Handle<DudavIzave>& monster : monsters->Monsters)
            if (monster)
                RUDP_GamePlay_SendMessage::Instance->Send_ApplayDamage(monster->playerID, 0, kRemovalAttack,
                                                                       monster->playerID);
    IsControlMonster = false;
    UseMatchCamera(false);
    IsAutomaticResurrection = false;
    IsControlPlayerToSafetyZone = true;
}

void SceneEvent_M301::UseMatchCamera(bool isMatch) {
    // The search includes inactive objects because this method itself switches the effect's object
    // off. The result is kept, and the search is repeated while nothing has been found.
    if (!cameraEffect_)
        cameraEffect_ = Scenes::FindOfType<CameraEffect>(Inactive::Include);
    if (cameraEffect_)
        cameraEffect_->Object().SetActive(isMatch);
    if (AnimatorCamera)
        AnimatorCamera->SetActive(!isMatch);
}

// Only on the client of the room's first player, so that monsters hear one voice.
void SceneEvent_M301::ControlMonsters() {
    const auto& room = DudavIzaveSnakeManager::currentRoomPlayer;
    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    const MonsterManager* monsters = MonsterManager::Instance.Get();
    if (!IsControlMonster || !monsters || !own || room.empty() || room.front().Get() != own)
        return;

    // The timer holds steering to about two messages a second for each monster.
    if (Time::Now() >= ControlN) {
        ControlN = Time::Now() + kSteerSeconds;
        const SceneObject* target = Artillery[0].Get();
        // The last active artillery in stage order wins: with the first off and the other two on,
        // the third is the target. The first is the fallback when none is active.
        for (const Handle<SceneObject>& artillery : Artillery)
            if (artillery && artillery->IsActiveSelf())
                target = artillery.Get();
        for (const Handle<DudavIzave>& monster : monsters->Monsters)
            if (monster && target)
                monsters->NearTarget(*monster, *target);
    }
    if (Time::Now() >= ReTimeN) {
        ReTimeN = Time::Now() + kMonsterRespawnSeconds;
        const auto sender = RUDP_GamePlay_SendMessage::Instance;
        // The request is repeated every two seconds for as long as a monster still has the
        // destroyed status.
        for (const Handle<DudavIzave>& monster : monsters->Monsters) {
            if (!monster || !IsDestroyed(*monster) || !sender)
                continue;
            if (!MonsterStageList_3.empty())
                sender->CN_SetPlayerSkin(monster->playerID, Random::Pick(MonsterStageList_3));
            if (const SceneObject* point = RandomSpawnPoint())
                monsters->ResurrectionMonster(*monster, point->Position());
        }
    }
}

// Every client steers its own snake here, while monsters have a single steering client. The turn
// goes through NearTarget, so nothing happens without a MonsterManager.
void SceneEvent_M301::ControlPlayerToSafetyZone() {
    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    const MonsterManager* monsters = MonsterManager::Instance.Get();
    if (!IsControlPlayerToSafetyZone || !own || !monsters || Time::Now() < ControlPlayerTimeN)
        return;
    ControlPlayerTimeN = Time::Now() + kSteerSeconds;
    if (const SceneObject* point = PointAt(StagePoints(), PlayerResurrectionPointIndex);
        point && IsFightStage(MonstersStage))
        monsters->NearTarget(*own, *point);
}

// Step 0 waits for the own snake's destruction, step 1 waits out the delay, and step 2 waits until
// the snake is no longer destroyed. Destroyed at 40 s, it is asked back at 45 s. Without step 2
// the snake, still marked destroyed, would start another countdown on the next frame.
void SceneEvent_M301::AutomaticResurrection() {
    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    if (!IsAutomaticResurrection || !own)
        return;
    switch (AutomaticResurrection_Stage) {
    case 0:
        if (IsDestroyed(*own)) {
            AutomaticResurrection_Stage = 1;
            AutomaticResurrectionTimeN = Time::Now() + kOwnRespawnSeconds;
            PlayTween(ResurrectionUI);
        }
        break;
    case 1:
        if (Time::Now() >= AutomaticResurrectionTimeN) {
            AutomaticResurrection_Stage = 2;
            const auto& points = StagePoints();
            const SceneObject* point = PointAt(points, PlayerResurrectionPointIndex);
            if (const auto sender = RUDP_GamePlay_SendMessage::Instance; sender && point && IsFightStage(MonstersStage))
                sender->CN_SetPlayerResurrection(own->playerID, point->Position());
            // An empty list would make the remainder divide by zero. Otherwise the next
            // resurrection uses the following point, and the last point leads back to the first.
            if (!points.empty())
                PlayerResurrectionPointIndex = (PlayerResurrectionPointIndex + 1) % static_cast<int>(points.size());
        }
        break;
    default:
        if (!IsDestroyed(*own))
            AutomaticResurrection_Stage = 0;
    }
}

void SceneEvent_M301::RunTestSwitches() {
    const std::array<std::pair<bool*, Handle<SceneObject>*>, 4> switches{
        {{&IsTest_Event_CloseDoor, &Event_CloseDoor_OBJ},
         {&IsTest_Event_Fort1, &Event_Fort1_OBJ},
         {&IsTest_Event_Fort2, &Event_Fort2_OBJ},
         {&IsTest_Event_Fort3, &Event_Fort3_OBJ}}};
    for (const auto& [isSet, event] : switches) {
        // The exchange clears the switch before the handle is tested, so the switch goes off even
        // when its event object is not set.
        if (!std::exchange(*isSet, false) || !*event)
            continue;
        (*event)->SetActive(true);
        PlayTween(*event);
    }
}

const std::vector<Handle<SceneObject>>& SceneEvent_M301::StagePoints() const {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<Handle<SceneObject>> none;
    switch (MonstersStage) {
    case 1:
        return PlayerResurrectionPoint_1;
    case 2:
        return PlayerResurrectionPoint_2;
    case 3:
        return PlayerResurrectionPoint_3;
    default:
        return none;
    }
}

// A stage other than 1 or 2 gets the third list.
const std::vector<std::string>& SceneEvent_M301::StageMonsters(int stage) const {
    return stage == 1 ? MonsterStageList_1 : stage == 2 ? MonsterStageList_2 : MonsterStageList_3;
}

// Null when there is no parent object or it has no children; both callers then skip that monster.
SceneObject* SceneEvent_M301::RandomSpawnPoint() const {
    if (!StrangePoint || StrangePoint->ChildCount() == 0)
        return nullptr;
    return &StrangePoint->Child(Random::Range(0, StrangePoint->ChildCount()));
}

} // namespace Vyperon
