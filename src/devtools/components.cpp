#include "devtools/components.h"

#include "devtools/network_demos/demo_panels.h"
#include "devtools/network_demos/loopback_demo.h"
#include "devtools/network_demos/metrics_demos.h"
#include "devtools/network_demos/orvel_example.h"
#include "devtools/network_demos/req_res_test.h"
#include "devtools/prototype/prototype_game.h"
#include "devtools/server_objects.h"
#include "devtools/waiting_room/waiting_room_view.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterDeveloperComponents(ComponentRegistry& registry) {
    registry.Add<CameraFollow>("CameraFollow");
    registry.Add<ExampleServicesPanel>("ExampleServicesPanel");
    registry.Add<InteractiveEvent>("InteractiveEvent");
    registry.Add<ItemManager>("ItemManager");
    registry.Add<JMath>("JMath");
    registry.Add<JTest>("JTest");
    registry.Add<JVyper::GameManager>("JVyper.GameManager");
    registry.Add<JVyper::ItemManager>("JVyper.ItemManager");
    registry.Add<JVyper::ReturnToPool>("JVyper.ReturnToPool");
    registry.Add<JVyper::SnakeCharacterAI>("JVyper.SnakeCharacterAI");
    registry.Add<LensDistortionBlur>("LensDistortionBlur");
    registry.Add<MetricsDemoPanel>("MetricsDemoPanel");
    registry.Add<Server::MonitorDemo>("MonitorDemo");
    registry.Add<GameServerAPI::Demo::MyClient>("MyClient");
    registry.Add<GameServerAPI::Demo::MyServer>("MyServer");
    registry.Add<GameServerAPI::Demo::MyServerMonitor>("MyServerMonitor");
    registry.Add<Demo::NewBehaviourScript>("NewBehaviourScript");
    registry.Add<Orvel::Example::Main>("Orvel.Example.Main");
    registry.Add<Orvel::Example::OrvelConnecter>("OrvelConnecter");
    registry.Add<PrototypeStick>("PrototypeStick");
    registry.Add<GameServerAPI::Demo::ReceiveVector3Handler>("ReceiveVector3Handler");
    registry.Add<SimpleGODebugObject>("SimpleGODebugObject");
    registry.Add<SimpleGODebugReceiver>("SimpleGODebugReceiver");
    registry.Add<SnakeCharacterManager>("SnakeCharacterManager");
    registry.Add<SnakeFollow>("SnakeFollow");
    registry.Add<StubWaitingRoomView>("StubWaitingRoomView");
    registry.Add<TestReqResPattern>("TestReqResPattern");
}

} // namespace Vyperon
