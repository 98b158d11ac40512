/*
 * Two components add a metrics pusher to their own object through one shared helper, then fetch a
 * counter from the default registry. MonitorDemo waits for the login's address event and logs a
 * failure. NewBehaviourScript starts at once in OnStart, where a failure goes on to the caller.
 * Each class keeps its counter in a static pointer that is null until the pusher has started.
 */
#include "devtools/network_demos/metrics_demos.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"
#include "userserver/session/game_login.h"
#include "userserver/session/world.h"

namespace Vyperon {
namespace {

constexpr int kPushMilliseconds = 5000;
constexpr const char* kCounter = "myapp_jobs_processed_total";
constexpr const char* kCounterHelp = "Number of processed jobs.";

Metrics::MetricPusher& StartPusher(SceneObject& object, std::string endpoint, std::string job, std::string instance) {
    auto& pusher = object.Add<Metrics::MetricPusher>([&](Metrics::MetricPusher& made) {
        made.Endpoint = std::move(endpoint);
        made.Job = std::move(job);
        made.Instance = std::move(instance);
        made.IntervalMilliseconds = kPushMilliseconds;
    });
    // A pusher that fails to start is taken off the object again before the exception goes on, so
    // the caller is not left with an idle component.
    try {
        pusher.Start();
    } catch (...) {
        pusher.RemoveNow();
        throw;
    }
    return pusher;
}

} // namespace

namespace Server {

void MonitorDemo::OnStart() {
    _gameLogin = World::GameLogin();
    _gameEvents = World::GameLoginEvents();
    if (_gameEvents)
        _gameEvents->OnQueryIP.Add(this, &MonitorDemo::OnQueryIP);
}

void MonitorDemo::OnQueryIP() {
    // The address event may come more than once; a pusher that is already set keeps a second one
    // from being added.
    if (pusher)
        return;
    try {
        pusher = &StartPusher(Object(), GameLogin::MetricUrl() + "metrics", "client_monitor",
                              Settings::Current().MonitorDemoInstance);
        ProcessedJobCount =
            &Metrics::Registry::Default().CreateCounter(kCounter, kCounterHelp, {"platform", "DevicedId"});
        ProcessedJobCount->WithLabels({"android", "example-device"});
    } catch (const std::exception& error) {
        Log::Error("MonitorDemo: {}", error.what());
        // Set here only if StartPusher returned and a later step threw, such as CreateCounter.
        // When StartPusher itself threw, it has already removed the component.
        if (pusher)
            pusher->RemoveNow();
    }
}

} // namespace Server

namespace Demo {

void NewBehaviourScript::OnStart() {
    Log::Info("start 1");
    const Settings& settings = Settings::Current();
    pusher = &StartPusher(Object(),
                          fmt::format("http://{}:{}/metrics", settings.PushGatewayAddress, settings.PushGatewayPort),
                          settings.MetricsDemoJob, "");
    Log::Info("start 2");
    ProcessedJobCount = &Metrics::Registry::Default().CreateCounter(kCounter, kCounterHelp, {"DeviceId"});
}

void NewBehaviourScript::OnFrame() {
    if (!Input::AnyKeyPressed() || !ProcessedJobCount)
        return;
    Metrics::Counter::Child& jobs = ProcessedJobCount->WithLabels({Settings::Current().MetricsDemoDeviceId});
    // Logged before the increment: at a count of 3 the log shows 3 and the counter then goes to 4.
    Log::Info("{}", jobs.Value());
    jobs.Inc();
}

} // namespace Demo
} // namespace Vyperon
