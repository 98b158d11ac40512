// The raid's script. Fight stages: the players go to the stage's points, monsters come and are steered at the active
// artillery, and a destroyed player comes back by itself after a while. Between them a cut-scene camera shows the
// door and fort events while every snake makes for a safe point. Only the room's first player steers the monsters.
#pragma once

#include "combat/stages/stage.h"
#include "engine/scene/template.h"
#include "engine/ui/data_context.h"
#include "match/markers/head_markers.h"
#include "render/mark_target.h"

namespace Vyperon {

class CameraEffect;
class DudavIzave;
class RUDP_GamePlay_OnMessage;

class SceneEvent_M301 final : public Component, public DataContext {
public:
    static constexpr std::string_view kRemovalAttack = "TurtleLightning";
    static constexpr double kSteerSeconds = 0.5, kMonsterRespawnSeconds = 2, kOwnRespawnSeconds = 5;

    static inline Handle<SceneEvent_M301> Instance;

    int MonsterStageQuantity_1 = 0, MonsterStageQuantity_2 = 0, MonsterStageQuantity_3 = 0;
    std::vector<std::string> MonsterStageList_1, MonsterStageList_2, MonsterStageList_3;
    // In stage order.
    std::array<Handle<SceneObject>, 3> Artillery;
    // Its children are where monsters come.
    Handle<SceneObject> StrangePoint;
    // Each needs as many points as the room has players, and at least three.
    std::vector<Handle<SceneObject>> PlayerResurrectionPoint_1, PlayerResurrectionPoint_2, PlayerResurrectionPoint_3;
    Handle<Vyperon::MarkTarget> MarkTarget;
    Handle<ShowHeadUI> Player_ShowHeadUI;
    std::vector<Template> PlayerLanguagePrompt;
    // These hold tween players.
    Handle<SceneObject> ResurrectionUI;
    Handle<SceneObject> AnimatorCamera;
    Handle<SceneObject> Event_CloseDoor_OBJ, Event_Fort1_OBJ, Event_Fort2_OBJ, Event_Fort3_OBJ;
    // Each plays its event once, to try it in a scene.
    bool IsTest_Event_CloseDoor = false, IsTest_Event_Fort1 = false, IsTest_Event_Fort2 = false,
         IsTest_Event_Fort3 = false;
    VY_FIELDS(MonsterStageQuantity_1, MonsterStageQuantity_2, MonsterStageQuantity_3, MonsterStageList_1,
              MonsterStageList_2, MonsterStageList_3, Artillery, StrangePoint, PlayerResurrectionPoint_1,
              PlayerResurrectionPoint_2, PlayerResurrectionPoint_3, MarkTarget, Player_ShowHeadUI, PlayerLanguagePrompt,
              ResurrectionUI, AnimatorCamera, Event_CloseDoor_OBJ, Event_Fort1_OBJ, Event_Fort2_OBJ, Event_Fort3_OBJ,
              IsTest_Event_CloseDoor, IsTest_Event_Fort1, IsTest_Event_Fort2, IsTest_Event_Fort3)

    GameStageEnum GameStage = GameStageEnum::Initialize;
    bool Initialization = false;
    int MonstersStage = 1;
    bool IsControlMonster = false;
    double ControlN = 0, ReTimeN = 0;
    bool IsControlPlayerToSafetyZone = false;
    double ControlPlayerTimeN = 0;
    int PlayerResurrectionPointIndex = 0;
    bool IsAutomaticResurrection = false;
    int AutomaticResurrection_Stage = 0;
    double AutomaticResurrectionTimeN = 0;

    SceneEvent_M301() { AddCommand("PlayGame", this, &SceneEvent_M301::PlayGame); }

    // Makes the stage due, once the match's texts are heard.
    void PlayGame(GameStageEnum stage);

    void OnCreated() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void FightStage(int stage);
    void EndStage(int stage);
    void GameMode();
    void MovieMode();
    void UseMatchCamera(bool isMatch);
    void ControlMonsters();
    void ControlPlayerToSafetyZone();
    void AutomaticResurrection();
    void RunTestSwitches();

    const std::vector<Handle<SceneObject>>& StagePoints() const;
    const std::vector<std::string>& StageMonsters(int stage) const;
    SceneObject* RandomSpawnPoint() const;
    Handle<RUDP_GamePlay_OnMessage> Receiver() const;

    Handle<CameraEffect> cameraEffect_;
};

} // namespace Vyperon
