/*
 * Tests the metrics registry by itself and then two demo scenes that push their counters to a
 * gateway run by the test. The registry test compares the whole text output. The scene tests point
 * the demos at the local gateway's port, step the engine and wait until the gateway holds the
 * expected series. One demo pushes from its start, the other only after a login event has told it
 * that the address is known.
 */
#include "app/set_up.h"
#include "devtools/network_demos/metrics_demos.h"
#include "engine/core/settings.h"
#include "engine/scene/scenes.h"
#include "tests/devtools/push_gateway.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"
#include "userserver/session/event_hubs.h"
#include "userserver/session/game_login.h"
#include "userserver/session/world.h"

namespace Vyperon {
namespace {

using Metrics::Counter;
using Metrics::Registry;

TEST(MetricsTest, TheExpositionFormatEscapesAndRefusesWhatItCannotCarry) {
    Registry registry;
    // In the help text the backslash and the line break are escaped. In the label value below, the
    // double quote is escaped as well.
    Counter& jobs = registry.CreateCounter("jobs_total", "Jobs\\done.\nAll of them.", {"device"});
    jobs.WithLabels({"say \"hi\"\\\n"}).Inc(2);
    // Asking for a labelled series creates it, even without an increment, so it appears with the
    // value 0. It is also printed before the series made earlier, because b sorts ahead of say.
    jobs.WithLabels({"b"});
    registry.CreateCounter("plain_total", "Plain.").Unlabelled().Inc();
    EXPECT_EQ(registry.Exposition(), "# HELP jobs_total Jobs\\\\done.\\nAll of them.\n"
                                     "# TYPE jobs_total counter\n"
                                     "jobs_total{device=\"b\"} 0\n"
                                     "jobs_total{device=\"say \\\"hi\\\"\\\\\\n\"} 2\n"
                                     "# HELP plain_total Plain.\n"
                                     "# TYPE plain_total counter\n"
                                     "plain_total 1\n");
    // The same name with the same labels gives back the existing counter, even though the help
    // text differs. Other labels under that name are an error.
    EXPECT_EQ(&registry.CreateCounter("jobs_total", "Again.", {"device"}), &jobs);

    EXPECT_THROW(registry.CreateCounter("jobs_total", "Other labels.", {"host"}), std::invalid_argument);
    // In turn: an empty name, a leading digit, a hyphen, a space and the reserved double
    // underscore.
    for (const char* name : {"", "1jobs", "jobs-total", "jobs total", "__reserved"})
        EXPECT_THROW(registry.CreateCounter(name, "Bad."), std::invalid_argument) << name;
    EXPECT_THROW(registry.CreateCounter("labelled_total", "Bad label.", {"a:b"}), std::invalid_argument);
    // One label name was declared, so exactly one value is needed. The line after holds a counter
    // to its rule that it never goes down.
    EXPECT_THROW(jobs.WithLabels({}), std::invalid_argument);
    EXPECT_THROW(jobs.WithLabels({"b"}).Inc(-1), std::invalid_argument);
}

class MetricsDemoTest : public EngineTest {
protected:
    MetricsDemoTest() {
        SetUpGame(engine);
        // The gateway is a member and so is already constructed when this body runs, which makes
        // its port available. The scenes are loaded later, in the tests, and find the port already
        // set.
        Settings::Current().PushGatewayPort = gateway.Port();
    }

    // Steps until the gateway holds the series with that value.
    bool WaitForSeries(const std::string& name, const std::vector<std::string>& labels, double value) {
        return StepUntil([&] { return gateway.Find(name, labels) == value; }, 30, 0.005);
    }

    PushGateway gateway;
};

TEST_F(MetricsDemoTest, TheDemoPushesEveryFiveSecondsAndCountsAJobForEachKey) {
    Scenes::Load("Scene_MetricsDemo");
    engine.Step(0.02);
    EXPECT_TRUE(log.Contains("start 1"));
    EXPECT_TRUE(log.Contains("start 2"));
    auto& demo = *Scenes::FindOfType<Demo::NewBehaviourScript>();
    EXPECT_EQ(demo.Pusher()->Url(), fmt::format("http://127.0.0.1:{}/metrics/job/deviced1", gateway.Port()));

    // Each key is held for one step and released for one, so it goes down exactly once. With the
    // step after loading this takes 0.14 seconds, far less than the five-second interval, hence no
    // push yet.
    for (const char* key : {"A", "Space", "F1"}) {
        Ui::SetKey(key, true);
        engine.Step(0.02);
        Ui::SetKey(key, false);
        engine.Step(0.02);
    }
    // Nothing is pushed before the first interval is over.
    EXPECT_EQ(demo.Pusher()->PushCount(), 0);
    // A single push carries the running total of 3, not one push for each key. The fourth key
    // below raises the same series to 4 with the second push.
    ASSERT_TRUE(WaitForSeries("myapp_jobs_processed_total", {"job=\"deviced1\"", "DeviceId=\"android1\""}, 3));
    EXPECT_EQ(demo.Pusher()->PushCount(), 1);
    EXPECT_TRUE(log.Contains("2"));
    EXPECT_TRUE(Ui::IsShown("=Jobs processed: 3 (each key that goes down is one more)"));

    Ui::SetKey("B", true);
    engine.Step(0.02);
    Ui::SetKey("B", false);
    ASSERT_TRUE(WaitForSeries("myapp_jobs_processed_total", {"job=\"deviced1\"", "DeviceId=\"android1\""}, 4));
    EXPECT_EQ(demo.Pusher()->PushCount(), 2);
}

TEST_F(MetricsDemoTest, TheMonitorStartsOnceTheLoginKnowsWhereToPush) {
    // The address must be in place before the login event fires, since the monitor sets up its
    // pusher in answer to that event.
    Const::MetricUrl = fmt::format("http://127.0.0.1:{}/", gateway.Port());
    Scenes::Load("Scene_MonitorDemo");
    engine.Step(0.02);
    auto& monitor = *Scenes::FindOfType<Server::MonitorDemo>();
    EXPECT_FALSE(monitor.Pusher());
    engine.Step(0.02);
    EXPECT_TRUE(Ui::IsShown("=Waiting for the login to learn the monitoring address"));

    World::GameLoginEvents()->fireQueryIP();
    // The event may come more than once; the second must not add another pusher to the object.
    World::GameLoginEvents()->fireQueryIP();
    EXPECT_EQ(monitor.Object().GetAll<Metrics::MetricPusher>().size(), 1u);
    // No key has been pressed, so waiting for 0 shows that the series is pushed from the start,
    // before anything is counted.
    ASSERT_TRUE(WaitForSeries("myapp_jobs_processed_total",
                              {"job=\"client_monitor\"", "instance=\"user_mydevicedId_or_OpenId\"",
                               "platform=\"android\"", "DevicedId=\"example-device\""},
                              0));
}

TEST_F(MetricsDemoTest, TheMonitorLogsAnAddressThatItCannotPushToAndStaysWithoutAPusher) {
    // This text has no scheme, host or port, so no push address can be made of it. The failure
    // must end as one logged error, with no half-made pusher left on the object.
    Const::MetricUrl = "monitoring/";
    Scenes::Load("Scene_MonitorDemo");
    engine.Step(0.02);
    World::GameLoginEvents()->fireQueryIP();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no push gateway address")));
    EXPECT_FALSE(Scenes::FindOfType<Server::MonitorDemo>()->Pusher());
    EXPECT_TRUE(Scenes::FindOfType<Server::MonitorDemo>()->Object().GetAll<Metrics::MetricPusher>().empty());
}

} // namespace
} // namespace Vyperon
