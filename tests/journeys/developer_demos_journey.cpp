#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

bool ShowsTextStarting(const UiReport& report, std::string_view start) {
    return std::ranges::any_of(report.Items, [&](const ShownItem& item) { return item.Text.starts_with(start); });
}

TEST_F(Journey, ADeveloperFillsTheServerlessWaitingRoomFromTheKeyboard) {
    StartServers();
    StartGame({"--scene", "Scene_WaitingRoomStub"});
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
