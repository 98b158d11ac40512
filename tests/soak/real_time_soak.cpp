// The game played as a player plays it, for as long as SOAK_MINUTES says (an hour unless set): the real program against
// the real local servers, on the wall clock, with the renderer's own threads and the default quality, by real clicks.
// Each cycle opens every window of the lobby, goes through the shop and the hero room, and plays one match, a
// different kind each time, in English and Chinese by turns. What the system holds of the game's memory is sampled
// every second, without asking the allocator to give anything back first. scripts/soak --real-time runs it.
#include "engine/core/files.h"
#include "tests/journeys/journey.h"

#include <fstream>
#include <ranges>
#include <thread>

namespace Vyperon {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kMostMiB = 400;
constexpr double kMatchPatienceSeconds = 900, kSteerSeconds = 0.4;
constexpr int kStickX = 420, kStickY = 560, kStickReach = 110;

// What gets in the way of a player now and then: the tutorial's tips, rewards, messages and the rating prompt.
constexpr std::array kInterruptions{"Common_Teach/skip", "Common_Teach/next", "Common_Reward/confirm",
                                    "Common_ShowMessage/confirm", "Common_ShowMessage/leftChoice"};

struct Sample {
    double minutes = 0;
    std::size_t residentMiB = 0;
    int threads = 0;
};

// Reads the game's figures once a second, on a thread of its own.
class MemoryWatch {
public:
    explicit MemoryWatch(int processId)
        : status_(fmt::format("/proc/{}/status", processId)), thread_([this](std::stop_token stop) { Watch(stop); }) {}

    std::vector<Sample> Samples() const {
        const std::lock_guard lock(mutex_);
        return samples_;
    }

private:
    void Watch(const std::stop_token& stop) {
        const Clock::time_point start = Clock::now();
        for (; !stop.stop_requested(); std::this_thread::sleep_for(1s)) {
            Sample sample{.minutes = std::chrono::duration<double>(Clock::now() - start).count() / 60};
            std::ifstream status(status_);
            for (std::string line; std::getline(status, line);) {
                if (line.starts_with("VmRSS:"))
                    sample.residentMiB = std::stoul(line.substr(6)) >> 10;
                else if (line.starts_with("Threads:"))
                    sample.threads = std::stoi(line.substr(8));
            }
            if (sample.residentMiB == 0)
                continue;
            const std::lock_guard lock(mutex_);
            samples_.push_back(sample);
        }
    }

    std::string status_;
    mutable std::mutex mutex_;
    std::vector<Sample> samples_;
    std::jthread thread_;
};

class RealTimeSoak : public Journey {
protected:
    static double Minutes() {
        const char* minutes = std::getenv("SOAK_MINUTES");
        return minutes ? std::stod(minutes) : 60;
    }

    // Clicks the item once it can be pressed, past whatever comes in the way.
    void Tap(std::string_view query) { ClickFirst({query}); }
    // Clicks the first of these that can be pressed, or what is in the way of them all.
    void ClickFirst(const std::vector<std::string_view>& queries, double seconds = kPatienceSeconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        for (;; std::this_thread::sleep_for(100ms)) {
            const UiReport report = Look();
            for (const std::string_view query : queries)
                if (const ShownItem* item = report.Find(query); item && item->Reachable)
                    return Click(query);
            for (const std::string_view interruption : kInterruptions)
                if (const ShownItem* item = report.Find(interruption); item && item->Reachable) {
                    Click(interruption);
                    break;
                }
            if (Clock::now() > end) {
                SavePicture("failure");
                throw std::runtime_error(fmt::format("Waited in vain for {}. {}", queries.front(), report.Describe()));
            }
        }
    }
    // From wherever a match or a room list left the player.
    void ReachLobby() {
        static constexpr std::array kWaysBack{"GamePlay_Settlement/lobby", "Lobby_PriceRoom/close",
                                              "Lobby_LumoraRoom/close", "Common_Teach/backToLobby"};
        const auto end = Clock::now() + std::chrono::duration<double>(kMatchPatienceSeconds);
        for (;; std::this_thread::sleep_for(100ms)) {
            const UiReport report = Look();
            if (const ShownItem* start = report.Find("Lobby_Self/start");
                report.Scene == "Scene_Lobby" && start && start->Reachable)
                return;
            if (Clock::now() > end) {
                SavePicture("failure");
                throw std::runtime_error("Waited in vain for the lobby. " + report.Describe());
            }
            const auto clickAny = [&](const auto& ways) {
                for (const std::string_view way : ways)
                    if (const ShownItem* item = report.Find(way); item && item->Reachable)
                        return Click(way), true;
                return false;
            };
            clickAny(kWaysBack) || clickAny(kInterruptions);
        }
    }
    void OpenAndClose(std::string_view button, const std::string& window) {
        Tap(button);
        Tap(window + "/close");
        WaitUntilGone(window + "/close");
    }
    void OpenMenu() {
        if (!IsShown("Lobby_Self/options"))
            Tap("Lobby_Self/menu");
    }

    void VisitEveryWindow() {
        OpenAndClose("Lobby_Self/news", "Lobby_Announcement");
        OpenAndClose("Lobby_Self/rewards", "Lobby_Bouns");
        if (Look().Find("Lobby_Self/event")->Reachable)
            OpenAndClose("Lobby_Self/event", "Lobby_ActivityBouns");
        OpenAndClose("Lobby_Self/missions", "Lobby_TaskGuidance");
        OpenAndClose("Lobby_Self/bag", "Lobby_Backpack");
        OpenAndClose("Lobby_Self/friends", "Lobby_Community");
        OpenAndClose("Lobby_Self/ranking", "Lobby_Leaderboard");
        OpenAndClose("LobbyCommon_Self/profile", "Lobby_PersonalInformation");
        // The desktop menu has no notices: they are web pages that only the phone app shows.
        for (const auto& [entry, window] :
             {std::pair{"help", "Common_GameDescription"}, std::pair{"redeem", "Lobby_System"},
              std::pair{"feedback", "Lobby_Report"}}) {
            OpenMenu();
            OpenAndClose(std::string("Lobby_Self/") + entry, window);
        }
        OpenMenu();
        Tap("Lobby_Self/options");
        Tap("Lobby_Option/language");
        Tap("languages/close");
        Tap("Lobby_Option/quality");
        Tap("qualities/close");
        OpenAndClose("Lobby_Option/server", "Lobby_ChangeServer");
        Tap("Lobby_Option/close");
        WaitUntilGone("Lobby_Option/close");
        if (IsShown("Lobby_Self/options"))
            Tap("Lobby_Self/menu");
    }
    void VisitShopAndHeroRoom() {
        Tap("Lobby_Self/shop");
        for (const char* floor : {"floorProp", "floorDiamond", "floorHero"})
            Tap(std::string("Lobby_Shop_Self/") + floor);
        Tap("Lobby_Shop_Self/exit");
        Tap("Lobby_Self/heroes");
        Tap("HeroShop_Self/hero_S001");
        Tap("HeroShop_Self/store");
        Tap("Lobby_Shop_Self/exit");
        Tap("HeroShop_Self/back");
        ReachLobby();
    }
    void SwitchLanguage(const std::string& language) {
        OpenMenu();
        Tap("Lobby_Self/options");
        Tap("Lobby_Option/language");
        Tap("languages/" + language);
        Tap("Common_ShowMessage/confirm");
        WaitUntilGone("languages/close");
        ReachLobby();
    }

    // Steers in wide turns until the match is over, and takes no revive.
    void PlayUntilSettled() {
        WaitFor("GamePlay_Self/clock", kMatchPatienceSeconds);
        bool isPressed = false;
        const auto end = Clock::now() + std::chrono::duration<double>(kMatchPatienceSeconds);
        for (int turn = 0; !IsShown("GamePlay_Settlement/lobby") && Look().Scene != "Scene_Lobby"; ++turn) {
            if (Clock::now() > end)
                throw std::runtime_error("The match did not end. " + Look().Describe());
            if (const ShownItem* tip = Look().Find("Common_Teach/next"); tip && tip->Reachable) {
                Click("Common_Teach/next");
                continue;
            }
            const bool canSteer = IsShown("MatchControls/Joystick") && !IsShown("GamePlay_DeathScreen/");
            if (canSteer && !isPressed)
                Press(kStickX, kStickY);
            else if (!canSteer && isPressed)
                Release();
            isPressed = canSteer;
            if (isPressed)
                MoveTo(kStickX + static_cast<int>(kStickReach * std::cos(turn * 0.3)),
                       kStickY + static_cast<int>(kStickReach * std::sin(turn * 0.3)));
            std::this_thread::sleep_for(std::chrono::duration<double>(kSteerSeconds));
        }
        if (isPressed)
            Release();
        ReachLobby();
    }
    void PlayStandardMatch(int price) {
        Tap("Lobby_Self/mode0");
        Tap("Lobby_Self/start");
        Tap(fmt::format("Lobby_PriceRoom/price{}", price));
        Tap("Lobby_PriceRoom/quickJoin");
        PlayUntilSettled();
    }
    void PlayPartnerMatch() {
        Tap("Lobby_Self/mode2");
        Tap("Lobby_Self/start");
        Tap("room0/quickJoin");
        Tap("Lobby_LumoraWattingRoom/ready");
        PlayUntilSettled();
    }
    void PlayRaid() {
        Tap("Lobby_Self/mode1");
        Tap("Lobby_Self/start");
        PlayUntilSettled();
    }
    void Train() {
        Tap("Lobby_Self/train");
        WaitFor("Common_Teach/backToLobby", kMatchPatienceSeconds);
        std::this_thread::sleep_for(10s);
        Tap("Common_Teach/backToLobby");
        ReachLobby();
    }
};

TEST_F(RealTimeSoak, AnHourOfPlayHoldsUnder400MB) {
    EnterLobby("Marathon");
    ReachLobby();
    MemoryWatch watch(GameProcessId());
    // Rooms cheap enough that a player who loses every match can still pay for them for an hour.
    const std::array<std::pair<const char*, std::function<void()>>, 5> matches{{
        {"standard", [this] { PlayStandardMatch(0); }},
        {"partner", [this] { PlayPartnerMatch(); }},
        {"raid", [this] { PlayRaid(); }},
        {"standard", [this] { PlayStandardMatch(1); }},
        {"training", [this] { Train(); }},
    }};
    const auto end = Clock::now() + std::chrono::duration<double>(Minutes() * 60);
    std::size_t seen = 0;
    // The most held since the last call.
    const auto most = [&] {
        const std::vector<Sample> samples = watch.Samples();
        const auto recent = samples | std::views::drop(std::exchange(seen, samples.size()));
        return recent.empty() ? samples.back() : std::ranges::max(recent, {}, &Sample::residentMiB);
    };
    for (int cycle = 0; Clock::now() < end; ++cycle) {
        const std::string language = cycle % 2 ? "Taiwan" : "English";
        if (cycle > 0)
            SwitchLanguage(language);
        VisitEveryWindow();
        const std::size_t windows = most().residentMiB;
        VisitShopAndHeroRoom();
        const std::size_t shops = most().residentMiB;
        const auto& [kind, play] = matches[cycle % matches.size()];
        play();
        const std::size_t match = most().residentMiB;
        const Sample last = watch.Samples().back();
        std::printf("cycle %2d (%s, %s) to %4.1f min: %4zu MiB resident at its end; at most %zu in the windows, %zu in "
                    "the shop and hero room, %zu in the match; %d threads\n",
                    cycle + 1, kind, language.c_str(), last.minutes, last.residentMiB, windows, shops, match,
                    last.threads);
        std::fflush(stdout);
    }
    const std::vector<Sample> samples = watch.Samples();
    const std::size_t peak = std::ranges::max(samples, {}, &Sample::residentMiB).residentMiB;
    std::printf("resident: %zu MiB at the start, %zu at most, %zu at the end, over %.1f min\n",
                samples.front().residentMiB, peak, samples.back().residentMiB, samples.back().minutes);
    const char* named = std::getenv("SOAK_TABLE");
    const std::filesystem::path table = named ? named : InstallDirectory() / "soak" / "real_time_memory.tsv";
    std::filesystem::create_directories(table.parent_path());
    std::ofstream file(table);
    file << "minutes\tresident MiB\tthreads\n";
    for (const Sample& sample : samples)
        file << fmt::format("{:.2f}\t{}\t{}\n", sample.minutes, sample.residentMiB, sample.threads);
    EXPECT_LE(peak, kMostMiB);
}

} // namespace
} // namespace Vyperon
