#include "engine/core/date_time.h"
#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

bool ShowsTextStarting(const UiReport& report, std::string_view start) {
    return std::ranges::any_of(report.Items, [&](const ShownItem& item) { return item.Text.starts_with(start); });
}

TEST_F(Journey, ADeveloperFillsTheServerlessWaitingRoomFromTheKeyboard) {
    StartServers();
    StartGame({"--scene", "Scene_WaitingRoomStub"});
    // The stub takes its count-down from the clock: 0 to 60 s in the middle minute of every three, else 60 s. Below
    // 10 s the room is ready and takes no one, so enter when there is time for the keys, even on a slow build.
    WaitUntil("a long count-down on the clock", [](const UiReport&) {
        const DateTime now = DateTime::Now();
        const int left = (now.Minute() * 60 + now.Second()) % 180 - 60;
        return left < 0 || left > 40;
    });
    Click("=Enter");
    WaitFor("=12  empty");
    PressKey("j");
    WaitUntil("a newcomer at place 12", [](const UiReport& report) { return ShowsTextStarting(report, "12  Player"); });
    PressKey("e");
    WaitUntil("an emoticon", [](const UiReport& report) {
        return std::ranges::any_of(report.Items, [](const ShownItem& item) {
            return item.Text.find("emoticon") != std::string::npos && !item.Text.starts_with("2 ");
        });
    });
    SavePicture("waiting_room_stub");
}

TEST_F(Journey, TheNetworkExampleTalksToTheLocalGameServer) {
    StartServers();
    StartGame({"--scene", "Scene_NetworkExample"});
    WaitFor("=Connected to the developer server");
    Click("=Set colour teal");
    WaitFor("=Set: OK");
    Click("=Get colour");
    WaitFor("=Get: teal");
    SavePicture("network_example");
}

} // namespace
} // namespace Vyperon
