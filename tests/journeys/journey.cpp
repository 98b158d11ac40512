/*
 * Runs a virtual display, the local servers and the game as child processes, and plays the game
 * from outside. The game writes what it shows to a JSON report; Look reads it, and the waits on
 * the screen test it again and again through WaitUntil. Input goes the other way, through xdotool
 * to the display, and each input waits for newer frames before it returns. The constructor starts
 * the display, and a test then starts the servers and the game. Stopping a program also checks its
 * exit code and its log.
 */
#include "tests/journeys/journey.h"

#include "engine/core/files.h"
#include "engine/core/json.h"

#include <thread>

namespace Vyperon {

namespace {

// The largest sum of the moves in x and y between two reports that still counts as rest: from
// (640, 360) to (641, 361) is 2 and passes, to (643, 360) is 3 and does not.
constexpr int kRestPixels = 2;

// Tests the condition before the time, so it is tried at least once, and once more after the last
// sleep. The steady clock keeps a change of the system time from altering the limit.
bool Poll(double seconds, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        if (std::chrono::steady_clock::now() > end)
            return false;
    return true;
}

std::string Program(std::string_view name) {
    return InstallDirectory() / "bin" / name;
}

} // namespace

Journey::Journey() {
    // With -displayfd 1 the X server picks a free display number and prints it, so journeys can
    // run side by side. With -noreset it keeps its state when its last client leaves, as each
    // xdotool call does.
    display_.emplace(Split("Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset -nolisten tcp", ' '),
                     folder_.Path() / "display.log");
    displayVariable_ = "DISPLAY=:" + FirstLine(*display_, "0123456789");
}

Journey::~Journey() {
    // The game goes first, because losing its servers could make it log errors, which QuitGame
    // turns into failures. Both calls do nothing if the test has already made them. The display is
    // a member, so it outlives this body.
    QuitGame();
    StopServers();
}

// The first whole line that starts with one of the characters.
std::string Journey::FirstLine(Process& process, std::string_view start) {
    std::string found;
    Poll(kPatienceSeconds, [&] {
        const std::vector<std::string> lines = Split(process.Output(), '\n');
        // The last piece has no newline after it yet and is skipped: a 1 at the end may be the
        // start of 12.
        for (auto line = lines.begin(); found.empty() && line + 1 != lines.end(); ++line)
            if (line->find_first_of(start) == 0)
                found = *line;
        // A program that has ended will print nothing more, so the wait stops early and the error
        // below shows its output.
        return !found.empty() || !process.IsRunning();
    });
    if (found.empty())
        throw std::runtime_error("a program did not come up:\n" + process.Output());
    return found;
}

void Journey::StartServers(const std::vector<std::string>& options) {
    std::vector<std::string> command{Program("vyperon-local-servers"), "--data-dir", DataDirectory(), "--free-ports"};
    command.insert(command.end(), options.begin(), options.end());
    // On a later start the ports read from the first one are handed back, so that a game still
    // running finds the servers where they were.
    if (!agentPort_.empty())
        command.insert(command.end(), {"--agent-port", agentPort_, "--user-port", userPort_, "--game-port", gamePort_});
    servers_.emplace(command, folder_.Path() / "servers.log");
    // "Ready at http://127.0.0.1:PORT/, user server port PORT, game server UDP port PORT"
    const std::vector<std::string> words = Split(FirstLine(*servers_, "R"), ' ');
    // Split at spaces, word 2 is the address with "/," behind it: after its last colon stands,
    // say, "4001/,", and the part before the slash is 4001. Word 6 is the user port with a comma,
    // and the last word is the game port.
    agentPort_ = Split(Split(words.at(2), ':').back(), '/').front();
    userPort_ = words.at(6).substr(0, words.at(6).find(','));
    gamePort_ = words.back();
}

// Only errors in the log fail the test here; warnings pass, unlike in QuitGame. The reset makes a
// second call do nothing.
void Journey::StopServers() {
    if (!servers_)
        return;
    EXPECT_EQ(servers_->Stop(), 0) << servers_->Output();
    EXPECT_THAT(servers_->Output(), testing::Not(testing::HasSubstr("[error]")));
    servers_.reset();
}

void Journey::StartGame(const std::vector<std::string>& options) {
    const std::filesystem::path report = folder_.Path() / "report.json";
    // A report left by an earlier game would show its last screen, and a wait could be met by it
    // before the new game has drawn anything.
    std::filesystem::remove(report);
    std::vector<std::string> command{Program("vyperon"), "--data-dir", DataDirectory(), "--ui-report", report};
    command.insert(command.end(), options.begin(), options.end());
    game_.emplace(command, folder_.Path() / "game.log",
                  std::vector<std::string>{displayVariable_, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
}

void Journey::QuitGame() {
    if (!game_)
        return;
    EXPECT_EQ(game_->Stop(), 0) << game_->Output();
    for (const std::string& line : Split(game_->Output(), '\n')) {
        const bool isTolerated =
            std::ranges::any_of(tolerated_, [&](const auto& text) { return Contains(line, text); });
        // Each offending line becomes a failure of its own without ending the test, so all of them
        // are reported. A line passes if it contains any tolerated text.
        if (!isTolerated && (Contains(line, "[error]") || Contains(line, "[warning]")))
            ADD_FAILURE() << "The game logged: " << line;
    }
    game_.reset();
}

void Journey::StartAsNewPlayer(const std::vector<std::string>& serverOptions) {
    StartServers(serverOptions);
    StartGame();
    Click("Opening/skip");
    WaitForScene("Scene_TeachLobby");
}

void Journey::EnterLobby(const std::string& name, const std::vector<std::string>& serverOptions) {
    StartAsNewPlayer(serverOptions);
    Click("Lobby_EditName/name");
    Type(name);
    Click("Lobby_EditName/confirm");
    WaitForScene("Scene_Lobby");
    EXPECT_EQ(WaitFor("LobbyCommon_Self/profile/name").Text, name);
}

UiReport Journey::Look() const {
    const std::optional<std::string> json = ReadFile(folder_.Path() / "report.json");
    // Before the first report there is only an empty one, in which nothing is found, so waits
    // simply go on.
    return json ? FromJson<UiReport>(*json) : UiReport();
}

void Journey::WaitUntil(std::string_view what, const std::function<bool(const UiReport&)>& condition, double seconds) {
    bool isMet = false;
    // Polling also ends when the game does, so isMet keeps the two cases apart. The condition is
    // tested first, so a last report that meets it still counts. Without a started game, value()
    // throws.
    Poll(seconds, [&] { return (isMet = condition(Look())) || !game_.value().IsRunning(); });
    if (isMet)
        return;
    // Taken before the throw, while the screen still shows what went wrong.
    SavePicture("failure");
    throw std::runtime_error(fmt::format("Waited in vain for {}. {}The game {} and logged:\n{}", what,
                                         Look().Describe(), game_->IsRunning() ? "runs" : "has ended",
                                         game_->Output()));
}

ShownItem Journey::WaitFor(std::string_view query, double seconds) {
    ShownItem found;
    const auto isShown = [&](const UiReport& report) {
        const ShownItem* item = report.Find(query);
        // The pointer leads into a report that lives only for this call, so the item is copied
        // out.
        found = item ? *item : found;
        return item != nullptr;
    };
    WaitUntil(query, isShown, seconds);
    return found;
}

// An item that has not come up yet also counts as gone, so make sure that it was shown before
// calling this.
void Journey::WaitUntilGone(std::string_view query, double seconds) {
    WaitUntil(
        fmt::format("{} to go", query), [&](const UiReport& report) { return !report.Find(query); }, seconds);
}

void Journey::LeaveSettlementForRoomList() {
    // The settlement alone is not enough: the tip may come up a little later and cover the
    // buttons. Waiting for either the tip or a count-down, whose text ends in a bracket, settles
    // which way to take.
    WaitUntil("the tip or the count-down", [](const UiReport& report) {
        const ShownItem* back = report.Find("GamePlay_Settlement/back");
        return report.Find("Common_Teach/next") || (back && back->Text.ends_with(")"));
    });
    if (IsShown("Common_Teach/next")) {
        Click("Common_Teach/next");
    } else {
        Click("GamePlay_Settlement/lobby");
        Click("Lobby_Self/start");
    }
    WaitForScene("Scene_Lobby");
    WaitFor("Lobby_PriceRoom/quickJoin");
}

void Journey::WaitForScene(std::string_view name, double seconds) {
    WaitUntil(
        name, [&](const UiReport& report) { return report.Scene == name; }, seconds);
}

int Journey::CountServersLines(std::string_view text) const {
    const std::vector<std::string> lines = Split(servers_.value().Output(), '\n');
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return Contains(line, text); }));
}

// Take the count before the step that should cause the line. With a count of 1, the wait ends when
// a second line appears.
void Journey::WaitForServersLines(std::string_view text, int count) {
    if (!Poll(kPatienceSeconds, [&] { return CountServersLines(text) > count; }))
        throw std::runtime_error(
            fmt::format("The servers logged \"{}\" no more than {} times:\n{}", text, count, servers_->Output()));
}

ShownItem Journey::WaitUntilPressable(std::string_view query) {
    std::optional<ShownItem> last;
    long lastFrame = -1;
    WaitUntil(fmt::format("{} to be pressable", query), [&](const UiReport& report) {
        // Polling can read the same report twice, and an item compared with itself would seem at
        // rest. Of the frames 7, 7, 8 only 7 and 8 are compared.
        if (std::exchange(lastFrame, report.Frame) == report.Frame)
            return false;
        const ShownItem* item = report.Find(query);
        // A report in which the item is missing or covered clears the memory, so two reachable
        // sightings in a row are needed.
        const auto before = std::exchange(last, item && item->Reachable ? std::optional(*item) : std::nullopt);
        return before && last && std::abs(before->X - last->X) + std::abs(before->Y - last->Y) <= kRestPixels;
    });
    return *last;
}

void Journey::SendInput(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    if (Process tool(words, folder_.Path() / "input.log", {displayVariable_}); tool.Wait() != 0)
        throw std::runtime_error("xdotool failed: " + tool.Output());
    // The next report may have been under way already. The input may also have ended the game.
    for (int reports = 0; reports < 2; ++reports)
        WaitUntil("the next frame", [this, frame = Look().Frame](const UiReport& report) {
            // The frame is captured once for each wait. If 40 is the latest after the input, the
            // first wait needs at least 41 and the second at least 42.
            return report.Frame > frame || !game_->IsRunning();
        });
}

void Journey::Click(std::string_view query) {
    const ShownItem item = WaitUntilPressable(query);
    SendInput({"mousemove", std::to_string(item.X), std::to_string(item.Y), "click", "1"});
}

// The button stays down until Release, so calls of MoveTo in between make a drag.
void Journey::Press(int x, int y) {
    SendInput({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1"});
}

void Journey::MoveTo(int x, int y) {
    SendInput({"mousemove", std::to_string(x), std::to_string(y)});
}

void Journey::Release() {
    SendInput({"mouseup", "1"});
}

void Journey::Type(const std::string& text) {
    // The two dashes end xdotool's options, so text that begins with a dash is typed as well. The
    // keys go to whatever has the focus, so click the field first.
    SendInput({"type", "--", text});
}

void Journey::PressKey(const std::string& key) {
    SendInput({"key", key});
}

// Needs a running test, whose name goes into the file name. The exit code of import is not looked
// at, so a picture that fails does not fail the test.
void Journey::SavePicture(std::string_view name) {
    const std::filesystem::path folder = InstallDirectory() / "journeys";
    std::filesystem::create_directories(folder);
    const std::string file =
        fmt::format("{}-{}.png", testing::UnitTest::GetInstance()->current_test_info()->name(), name);
    Process({"import", "-window", "root", folder / file}, folder_.Path() / "picture.log", {displayVariable_}).Wait();
}

} // namespace Vyperon
