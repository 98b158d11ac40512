/*
 * Both panels redraw their labels and buttons every frame from components on their own object, and
 * keep no copy of the demos' state. ExampleServicesPanel sends requests through the example's two
 * handlers, and their callbacks put the answers into answer_, which the bottom label shows.
 * MetricsDemoPanel just reads.
 */
#include "devtools/network_demos/demo_panels.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/immediate_gui.h"

#include <fmt/ranges.h>

namespace Vyperon {
namespace {

constexpr float kLeft = 50, kButtonWidth = 260, kHeight = 60, kGap = 20, kTextWidth = 1700;

// The top of a row: rows are 80 apart, so Row(0) is 50 and Row(2) is 210.
float Row(int index) {
    return 50 + static_cast<float>(index) * (kHeight + kGap);
}

} // namespace

void ExampleServicesPanel::OnFrame() {
    using namespace Orvel::Example;
    Main* example = Object().Get<Main>();
    // Nothing is drawn until the object has a Main whose connecter is set; the handlers are used
    // after this test.
    if (!example || !example->connecter)
        return;
    ImmediateGui::Label({kLeft, Row(0), kTextWidth, kHeight}, example->connecter->IsConnect
                                                                  ? "Connected to the developer server"
                                                                  : "Connecting to the developer server...");
    AccountCallBackHandler& account = *example->_AccountCallBack;
    GroupCallBackHandler& group = *example->_GroupCallBackHandler;
    // The exchange makes this run on the first frame that gets here, so the broadcast callback is
    // set once. It captures this, so the panel has to last as long as the callback may be called.
    if (!std::exchange(listens_, true))
        group.BroadcastAction = [this](const std::string& text) { answer_ = "Heard: " + text; };
    // Makes a callback that writes the prefix and the answer to answer_. The prefix moves into the
    // callback, so it is still there when the answer comes after this frame.
    const auto show = [this](std::string prefix) {
        return [this, prefix = std::move(prefix)](const std::string& text) { answer_ = prefix + text; };
    };
    if (ImmediateGui::Button({kLeft, Row(1), kButtonWidth, kHeight}, "Set colour teal"))
        account.Set("colour", "teal", show("Set: "));
    if (ImmediateGui::Button({kLeft + kButtonWidth + kGap, Row(1), kButtonWidth, kHeight}, "Get colour"))
        account.Get("colour", show("Get: "));
    if (ImmediateGui::Button({kLeft, Row(2), kButtonWidth, kHeight}, "Join den"))
        group.Join("den");
    // The answer is a list, not a text, so show does not fit and the names are joined here.
    if (ImmediateGui::Button({kLeft + kButtonWidth + kGap, Row(2), kButtonWidth, kHeight}, "List members"))
        group.GetList([this](const std::vector<std::string>& members) {
            answer_ = fmt::format("Members: {}", fmt::join(members, ", "));
        });
    if (ImmediateGui::Button({kLeft + 2 * (kButtonWidth + kGap), Row(2), kButtonWidth, kHeight}, "Say hello"))
        group.Broadcast("hello");
    if (ImmediateGui::Button({kLeft + 3 * (kButtonWidth + kGap), Row(2), kButtonWidth, kHeight}, "Leave den"))
        group.Exit();
    ImmediateGui::Label({kLeft, Row(3), kTextWidth, kHeight}, answer_);
}

void MetricsDemoPanel::OnFrame() {
    // Advances with each label drawn, so there are no gaps: the monitor's line is on row 2 below
    // the other demo's two, or on row 0 without them.
    int row = 0;
    if (const auto* demo = Object().Get<Demo::NewBehaviourScript>(); demo && demo->Pusher()) {
        ImmediateGui::Label({kLeft, Row(row++), kTextWidth, kHeight},
                            fmt::format("Pushing to {} every 5 s; pushes so far: {}", demo->Pusher()->Url(),
                                        demo->Pusher()->PushCount()));
        // The counter is reached through a static pointer; until that is set the count shows as 0.
        const double jobs = Demo::NewBehaviourScript::ProcessedJobCount
                                ? Demo::NewBehaviourScript::ProcessedJobCount->WithLabels({"android1"}).Value()
                                : 0;
        ImmediateGui::Label({kLeft, Row(row++), kTextWidth, kHeight},
                            fmt::format("Jobs processed: {} (each key that goes down is one more)", jobs));
    }
    if (const auto* monitor = Object().Get<Server::MonitorDemo>()) {
        const auto pusher = monitor->Pusher();
        ImmediateGui::Label(
            {kLeft, Row(row++), kTextWidth, kHeight},
            pusher ? fmt::format("Pushing to {} every 5 s; pushes so far: {}", pusher->Url(), pusher->PushCount())
                   : "Waiting for the login to learn the monitoring address");
    }
}

} // namespace Vyperon
