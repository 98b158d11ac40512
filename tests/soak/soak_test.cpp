// Twenty short matches in one process, each one continued from the settlement of the one before, and twenty visits to
// the hero room, in a real window on the software renderer. What the game holds must level off. scripts/soak runs it;
// it is too long for the test suite.
#include "tests/screenshots/screenshot.h"
#include "tests/support/match_steps.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace Vyperon {
namespace {

constexpr int kMatches = 20, kMatchSeconds = 15;
constexpr double kMostGrowth = 1.05, kSettleSeconds = 3;
constexpr std::size_t kMostBytes = std::size_t{400} << 20;

struct Memory {
    // What the program has allocated and not freed: the measure of a leak.
    std::size_t heapBytes = 0;
    // What it holds of the machine's memory once the allocator has given back what it could.
    std::size_t residentBytes = 0;

    static Memory Now() {
        malloc_trim(0);
        const struct mallinfo2 heap = mallinfo2();
        std::size_t pages = 0, residentPages = 0;
        std::ifstream("/proc/self/statm") >> pages >> residentPages;
        return {heap.uordblks + heap.hblkhd, residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE))};
    }
};

class Soak : RealWindow, public GameTest {
protected:
    Soak() : GameTest(MatchSteps::ShortMatches(kMatchSeconds)) {
        StartGame();
        LobbySteps::EnterLobby("Marathon");
    }
};

TEST_F(Soak, TwentyMatchesInARowLevelOff) {
    MatchSteps::EnterMatch();
    Memory afterThird, afterLast;
    for (int match = 1;; ++match) {
        MatchSteps::WaitForSettlement();
        Engine::Current().Run(kSettleSeconds); // the settlement's own animations are done
        const Memory memory = Memory::Now();
        std::printf("after match %2d: %zu MiB allocated, %zu MiB resident\n", match, memory.heapBytes >> 20,
                    memory.residentBytes >> 20);
        afterThird = match == 3 ? memory : afterThird;
        if (match == kMatches) {
            afterLast = memory;
            break;
        }
        LobbySteps::Tap("GamePlay_Settlement/continue");
        MatchSteps::WaitUntilRunning();
    }
    EXPECT_LE(static_cast<double>(afterLast.heapBytes), static_cast<double>(afterThird.heapBytes) * kMostGrowth);
    EXPECT_LT(afterLast.residentBytes, kMostBytes);
}

// Each visit builds the room, its preview and its panels, and leaving destroys them.
TEST_F(Soak, TwentyVisitsToTheHeroRoomLevelOff) {
    Memory afterThird, afterLast;
    for (int visit = 1; visit <= kMatches; ++visit) {
        LobbySteps::Tap("Lobby_Self/heroes");
        WaitForWindow(UITheme_EWindow::HeroShop_Self);
        Engine::Current().Run(kSettleSeconds);
        LobbySteps::Tap("HeroShop_Self/back");
        WaitForWindow(UITheme_EWindow::Lobby_Self);
        Engine::Current().Run(kSettleSeconds);
        const Memory memory = Memory::Now();
        std::printf("after visit %2d: %zu MiB allocated, %zu MiB resident\n", visit, memory.heapBytes >> 20,
                    memory.residentBytes >> 20);
        afterThird = visit == 3 ? memory : afterThird;
        afterLast = memory;
    }
    EXPECT_LE(static_cast<double>(afterLast.heapBytes), static_cast<double>(afterThird.heapBytes) * kMostGrowth);
    EXPECT_LT(afterLast.residentBytes, kMostBytes);
}

} // namespace
} // namespace Vyperon
