// Plays the real program against the real local servers, on a display of its own, with real pointer and key events.
// Items are named as ShownItem::Matches describes. Nothing waits for a fixed time. A wait that comes to nothing fails
// the test with the screen's items and the game's log, and leaves a picture in build/journeys/.
// The test also fails unless both programs end cleanly and the game logged no error and no warning.
#pragma once

#include "engine/ui/ui_probe.h"
#include "tests/journeys/process.h"
#include "tests/support/engine_test.h"

namespace Vyperon {

class Journey : public testing::Test {
protected:
    // Generous, because it only ever runs out when the test fails.
    static constexpr double kPatienceSeconds = 120;

    Journey();
    ~Journey() override;

    // The first start makes the settings. A later one is reachable at the same addresses.
    void StartServers(const std::vector<std::string>& options = {});
    void StopServers();
    // The options follow the data directory and the report, such as {"--scene", NAME}.
    void StartGame(const std::vector<std::string>& options = {});
    void QuitGame();
    // From a settlement to the lobby's room list: the first settlement's tip leads there, and otherwise the
    // settlement's lobby button and the start button do.
    void LeaveSettlementForRoomList();
    // Starts both, and takes a new player past the opening, to the naming.
    void StartAsNewPlayer(const std::vector<std::string>& serverOptions = {});
    // From a fresh data directory, by way of the naming.
    void EnterLobby(const std::string& name, const std::vector<std::string>& serverOptions = {});

    // The latest report; empty before the first.
    UiReport Look() const;
    bool IsShown(std::string_view query) const { return Look().Find(query); }
    void WaitUntil(std::string_view what, const std::function<bool(const UiReport&)>& condition,
                   double seconds = kPatienceSeconds);
    ShownItem WaitFor(std::string_view query, double seconds = kPatienceSeconds);
    void WaitUntilGone(std::string_view query, double seconds = kPatienceSeconds);
    void WaitForScene(std::string_view name, double seconds = kPatienceSeconds);
    // The lines of the servers' log that hold the text, and a wait until there are more than `count`.
    int CountServersLines(std::string_view text) const;
    void WaitForServersLines(std::string_view text, int count);

    // Waits until the item is uncovered and at rest. All input returns once the game has run frames after it.
    void Click(std::string_view query);
    // In window pixels from the upper left corner, as in a ShownItem. The window is 1280 x 720.
    void Press(int x, int y);
    void MoveTo(int x, int y);
    void Release();
    void Type(const std::string& text);
    // By xdotool's name, such as "BackSpace".
    void PressKey(const std::string& key);

    // Writes build/journeys/TEST-name.png.
    void SavePicture(std::string_view name);
    // A logged line that holds this text is expected.
    void Tolerate(std::string text) { tolerated_.push_back(std::move(text)); }
    std::filesystem::path DataDirectory() const { return folder_.Path() / "data"; }
    // "DISPLAY=:N", for other programs on the same screen.
    const std::string& DisplayVariable() const { return displayVariable_; }
    // The running game's, for what the system says of it.
    int GameProcessId() const { return game_.value().Id(); }

private:
    ShownItem WaitUntilPressable(std::string_view query);
    std::string FirstLine(Process& process, std::string_view start);
    void SendInput(std::vector<std::string> words);

    TemporaryDirectory folder_;
    std::optional<Process> display_, servers_, game_;
    std::string displayVariable_;
    std::string agentPort_, userPort_, gamePort_;
    std::vector<std::string> tolerated_;
};

} // namespace Vyperon
