/*
 * Registers the network demos, their panels and the stub waiting room under their text names,
 * without the other developer components. The pairs of name and type are the same as in
 * RegisterDeveloperComponents, so the two lists have to be changed together.
 */
#include "devtools/demo_components.h"

#include "devtools/network_demos/demo_panels.h"
#include "devtools/network_demos/loopback_demo.h"
#include "devtools/network_demos/metrics_demos.h"
#include "devtools/network_demos/orvel_example.h"
#include "devtools/network_demos/req_res_test.h"
#include "devtools/waiting_room/waiting_room_view.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterDemoComponents(ComponentRegistry& registry) {
    registry.Add<ExampleServicesPanel>("ExampleServicesPanel");
    registry.Add<GameServerAPI::Demo::MyClient>("MyClient");
    registry.Add<GameServerAPI::Demo::MyServer>("MyServer");
    registry.Add<GameServerAPI::Demo::MyServerMonitor>("MyServerMonitor");
    registry.Add<GameServerAPI::Demo::ReceiveVector3Handler>("ReceiveVector3Handler");
    registry.Add<MetricsDemoPanel>("MetricsDemoPanel");
    registry.Add<Server::MonitorDemo>("MonitorDemo");
    registry.Add<Demo::NewBehaviourScript>("NewBehaviourScript");
    // This name carries dots for its namespace, unlike the others here; MyClient, for one, drops
    // GameServerAPI::Demo.
    registry.Add<Orvel::Example::Main>("Orvel.Example.Main");
    registry.Add<Orvel::Example::OrvelConnecter>("OrvelConnecter");
    registry.Add<StubWaitingRoomView>("StubWaitingRoomView");
    registry.Add<TestReqResPattern>("TestReqResPattern");
}

} // namespace Vyperon
