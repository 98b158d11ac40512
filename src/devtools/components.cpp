/*
 * Pairs component types with the text names under which the registry knows them, one Add to a
 * line, and does nothing else. The headers are included here because Add is instantiated with the
 * types themselves, while components.h gets by with a forward declaration of the registry. A new
 * component needs its include and a line in the function below. The name is a string apart from
 * the type, so renaming a class leaves its registered name as it was.
 */
#include "devtools/components.h"

#include "devtools/account_tester.h"
#include "devtools/block_map.h"
#include "devtools/camera_control.h"
#include "devtools/canvas_rebuild_toggle.h"
#include "devtools/editor_data.h"
#include "devtools/frame_rate.h"
#include "devtools/match_commands.h"
#include "devtools/network_demos/demo_panels.h"
#include "devtools/network_demos/loopback_demo.h"
#include "devtools/network_demos/metrics_demos.h"
#include "devtools/network_demos/orvel_example.h"
#include "devtools/network_demos/req_res_test.h"
#include "devtools/old_harness.h"
#include "devtools/older_display.h"
#include "devtools/press_calls.h"
#include "devtools/prototype/prototype_game.h"
#include "devtools/result_scene.h"
#include "devtools/screenshot.h"
#include "devtools/server_objects.h"
#include "devtools/shader_editors.h"
#include "devtools/simulation_input.h"
#include "devtools/skill_test.h"
#include "devtools/start_scene.h"
#include "devtools/test_props.h"
#include "devtools/waiting_room/waiting_room_view.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

// The lines run roughly by registered name, ignoring case, and none uses the result of another.
// Twelve of these names, such as MyClient, MonitorDemo and StubWaitingRoomView, are also
// registered by RegisterDemoComponents for the same types, so a change to one of them has to be
// made in both lists.
void RegisterDeveloperComponents(ComponentRegistry& registry) {
    registry.Add<ActivateChest>("ActivateChest");
    // This type and QuickSelectionLabelsData override no callbacks; they carry fields and do
    // nothing by themselves.
    registry.Add<AnimFxPreview>("AnimFxPreview");
    registry.Add<CameraControl>("CameraControl");
    registry.Add<CanvasRebuildToggle>("CanvasRebuildToggle");
    registry.Add<CameraFollow>("CameraFollow");
    registry.Add<CheckOpenAmount>("CheckOpenAmount");
    registry.Add<CubeController>("CubeController");
    registry.Add<ExampleServicesPanel>("ExampleServicesPanel");
    registry.Add<FPSDisplay>("FPSDisplay");
    registry.Add<FPSTester>("FPSTester");
    registry.Add<GamerAgent>("GamerAgent");
    registry.Add<GSFEditor>("GSFEditor");
    registry.Add<InteractiveEvent>("InteractiveEvent");
    registry.Add<ItemManager>("ItemManager");
    registry.Add<J_FPSTOH>("J_FPSTOH");
    registry.Add<JMath>("JMath");
    registry.Add<JTest>("JTest");
    registry.Add<JVyper::GameManager>("JVyper.GameManager");
    // ItemManager is already taken above by a type outside JVyper; the dotted prefix keeps the two
    // names apart.
    registry.Add<JVyper::ItemManager>("JVyper.ItemManager");
    registry.Add<JVyper::ReturnToPool>("JVyper.ReturnToPool");
    registry.Add<JVyper::SnakeCharacterAI>("JVyper.SnakeCharacterAI");
    registry.Add<LensDistortionBlur>("LensDistortionBlur");
    registry.Add<MapGeneration>("MapGeneration");
    registry.Add<MetricsDemoPanel>("MetricsDemoPanel");
    // The name leaves out the namespace Server. The GameServerAPI::Demo types and
    // Demo::NewBehaviourScript are shortened in the same way, so these short names have to stay
    // distinct across namespaces.
    registry.Add<Server::MonitorDemo>("MonitorDemo");
    registry.Add<multiObj>("multiObj");
    registry.Add<GameServerAPI::Demo::MyClient>("MyClient");
    registry.Add<GameServerAPI::Demo::MyServer>("MyServer");
    registry.Add<GameServerAPI::Demo::MyServerMonitor>("MyServerMonitor");
    registry.Add<Demo::NewBehaviourScript>("NewBehaviourScript");
    registry.Add<Node>("Node");
    registry.Add<obstacleCollect>("obstacleCollect");
    registry.Add<OptionTester>("OptionTester");
    // Main keeps its namespace in the name, while OrvelConnecter from the same namespace goes
    // without. No single rule derives the name from the type, so take the string as it is written.
    registry.Add<Orvel::Example::Main>("Orvel.Example.Main");
    registry.Add<Orvel::Example::OrvelConnecter>("OrvelConnecter");
    registry.Add<PrototypeStick>("PrototypeStick");
    registry.Add<PseudeGSWorldManager>("PseudeGSWorldManager");
    registry.Add<QuickSelectionLabelsData>("QuickSelectionLabelsData");
    registry.Add<GameServerAPI::Demo::ReceiveVector3Handler>("ReceiveVector3Handler");
    registry.Add<renderBitmap>("renderBitmap");
    registry.Add<ResultScene>("ResultScene");
    registry.Add<ScreenTexture2DReadPixels>("ScreenTexture2DReadPixels");
    registry.Add<SetShader>("SetShader");
    registry.Add<SimpleGODebugObject>("SimpleGODebugObject");
    registry.Add<SimpleGODebugReceiver>("SimpleGODebugReceiver");
    registry.Add<SimulationInput>("SimulationInput");
    registry.Add<SkillTestButt>("SkillTestButt");
    registry.Add<SkillTestButtObj>("SkillTestButtObj");
    registry.Add<SnakeBodyManager>("SnakeBodyManager");
    registry.Add<SnakeCharacterManager>("SnakeCharacterManager");
    registry.Add<SnakeController>("SnakeController");
    registry.Add<SnakeFollow>("SnakeFollow");
    registry.Add<SnakeMoveReceiver>("SnakeMoveReceiver");
    registry.Add<StartScene>("StartScene");
    registry.Add<StubWaitingRoomView>("StubWaitingRoomView");
    registry.Add<TCMTemplates>("TCMTemplates");
    registry.Add<TestReqResPattern>("TestReqResPattern");
    registry.Add<TestUUU>("TestUUU");
    registry.Add<VersionFunctionManager>("VersionFunctionManager");
}

} // namespace Vyperon
