// Long sessions in one process, in a real window on the software renderer: twenty matches in a row, twenty trips
// through the shop and the hero room, and a varied session. What the game holds must level off. scripts/soak runs them;
// they are too long for the test suite.
#include "foundation/text/term_store.h"
#include "tests/screenshots/screenshot.h"
#include "tests/support/match_steps.h"
#include "ui/framework/scene_managers.h"
#include "ui/lobby/lobby_price_room.h"
#include "userserver/account/account.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace Vyperon {
namespace {

constexpr int kMatches = 20, kCycles = 5, kMatchSeconds = 15;
constexpr double kMostGrowth = 1.05, kSettleSeconds = 3, kTrainingSeconds = 10;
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
    Memory Print(const std::string& after) const {
        std::printf("after %s: %zu MiB allocated, %zu MiB resident\n", after.c_str(), heapBytes >> 20,
                    residentBytes >> 20);
        std::fflush(stdout);
        return *this;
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
        const Memory memory = Memory::Now().Print(fmt::format("match {:2}", match));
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

// Each cycle goes the same way: each language in turn, with the lobby's windows opened in it, and every mode and
// arena. No cycle after the second may hold more than the second did, give or take 5 %.
class VariedSoak : public Soak {
protected:
    static constexpr std::array kLanguages{"English", "Taiwan", "China"};

    VariedSoak() {
        // Enough for every room, however the matches go.
        constexpr int kDiamonds = 50'000'000, kRubies = 1'000'000;
        servers.Accounts().Transact([](LocalServers::Transaction& transaction) {
            LocalServers::StoredAccount& account = transaction.Named(Account::Current().Info.Name);
            account.Info.Diamond_BigInt = kDiamonds;
            account.Info.Ruby = kRubies;
        });
        Account::Current().Info.Diamond_BigInt = kDiamonds;
        Account::Current().Info.Ruby = kRubies;
        // The one request for a rating would come at a different lobby in each run.
        SaveTheme::FilledQuestionnaire = "true";
    }

    static void WaitForLobby() {
        WaitForScene("Scene_Lobby");
        WaitForWindow(UITheme_EWindow::Lobby_Self);
        WaitUntil("the game server", [] { return LobbyClient().IsCanStartGame(); });
    }
    // The menu stays open behind what it opened.
    static void OpenMenu() {
        if (!Ui::IsShown("Lobby_Self/options"))
            LobbySteps::Tap("Lobby_Self/menu");
    }
    static void SwitchLanguage(const std::string& language) {
        if (TermStore::CurrentLanguage() == language)
            return;
        OpenMenu();
        LobbySteps::Tap("Lobby_Self/options");
        LobbySteps::Tap("Lobby_Option/language");
        LobbySteps::Tap("languages/" + language);
        LobbySteps::Tap("Common_ShowMessage/confirm");
        WaitUntil(language, [&] { return TermStore::CurrentLanguage() == language; });
        WaitForLobby();
    }
    // Each that a button of the lobby opens, with what it opens in turn.
    static void OpenLobbyWindows() {
        const auto openAndClose = [](std::string_view button, UITheme_EWindow window) {
            LobbySteps::Tap(button);
            WaitForWindow(window);
            Engine::Current().Run(0.5);
            WindowManager::Holding(window)->UnUseWindow(window);
            Ui::Settle();
        };
        openAndClose("Lobby_Self/news", UITheme_EWindow::Lobby_Announcement);
        openAndClose("Lobby_Self/rewards", UITheme_EWindow::Lobby_Bouns);
        openAndClose("Lobby_Self/event", UITheme_EWindow::Lobby_ActivityBouns);
        OpenMenu();
        openAndClose("Lobby_Self/help", UITheme_EWindow::Common_GameDescription);
        OpenMenu();
        LobbySteps::Tap("Lobby_Self/options");
        LobbySteps::Tap("Lobby_Option/language");
        LobbySteps::Tap("languages/close");
        LobbySteps::Tap("Lobby_Option/quality");
        LobbySteps::Tap("qualities/close");
        openAndClose("Lobby_Option/server", UITheme_EWindow::Lobby_ChangeServer);
        UIWorld::UITheme_LobbyScene()->UnUseWindow(UITheme_EWindow::Lobby_Option);
        LobbySteps::Tap("Lobby_Self/menu");
        UIWorld::UITheme_LobbyScene()->UseWindow(UITheme_EWindow::Lobby_ChangeName);
        Engine::Current().Run(0.5);
        UIWorld::UITheme_LobbyScene()->UnUseWindow(UITheme_EWindow::Lobby_ChangeName);
        Ui::Settle();
    }

    static void PlayToTheEnd() {
        MatchSteps::WaitUntilRunning();
        MatchSteps::WaitForSettlement();
        Engine::Current().Run(kSettleSeconds);
        LobbySteps::Tap("GamePlay_Settlement/lobby");
        WaitForLobby();
    }
    // The price decides the arena.
    static void PlayStandardMatch(int price) {
        LobbySteps::Tap("Lobby_Self/mode0");
        LobbySteps::Tap("Lobby_Self/start");
        LobbySteps::Tap(fmt::format("Lobby_PriceRoom/price{}", price));
        WaitUntil("the price",
                  [&] { return UIWorld::UITheme_LobbyScene()->Lobby_PriceRoom().ChoosePriceIndex == price; });
        LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
        PlayToTheEnd();
    }
    static void PlayPartnerMatch() {
        LobbySteps::Tap("Lobby_Self/mode2");
        LobbySteps::Tap("Lobby_Self/start");
        LobbySteps::Tap("room0/quickJoin");
        WaitUntil("the own seat", [] { return Ui::IsShown("Lobby_LumoraWattingRoom/ownSeat"); });
        LobbySteps::Tap("Lobby_LumoraWattingRoom/ready");
        PlayToTheEnd();
    }
    static void PlayRaid() {
        LobbySteps::Tap("Lobby_Self/mode1");
        LobbySteps::Tap("Lobby_Self/start");
        PlayToTheEnd();
    }
    static void Train() {
        LobbySteps::Tap("Lobby_Self/train");
        WaitUntil("the training", [] { return MatchSteps::IsOpen(UITheme_EWindow::GamePlay_Self); });
        Engine::Current().Run(kTrainingSeconds);
        LobbySteps::Tap("Common_Teach/backToLobby");
        WaitForLobby();
    }
};

TEST_F(VariedSoak, EveryModeMapLanguageAndWindowInTurnLevelOff) {
    const std::array<std::function<void()>, 3> playsInLanguage{
        [] { PlayStandardMatch(0), PlayPartnerMatch(); },
        [] { PlayStandardMatch(2), PlayRaid(); },
        [] { PlayStandardMatch(4), Train(); },
    };
    std::vector<Memory> cycles;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        for (std::size_t language = 0; language < kLanguages.size(); ++language) {
            SwitchLanguage(kLanguages[language]);
            OpenLobbyWindows();
            playsInLanguage[language]();
        }
        Engine::Current().Run(kSettleSeconds);
        cycles.push_back(Memory::Now().Print(fmt::format("cycle {}", cycle)));
    }
    for (std::size_t cycle = 2; cycle < cycles.size(); ++cycle) {
        EXPECT_LE(static_cast<double>(cycles[cycle].residentBytes),
                  static_cast<double>(cycles[1].residentBytes) * kMostGrowth)
            << "cycle " << cycle + 1;
        EXPECT_LE(static_cast<double>(cycles[cycle].heapBytes), static_cast<double>(cycles[1].heapBytes) * kMostGrowth)
            << "cycle " << cycle + 1;
    }
    for (const Memory& memory : cycles)
        EXPECT_LE(memory.residentBytes, kMostBytes);
}

// Each trip goes lobby, shop with each of its floors, hero room, and the room's store button to the shop and back, then
// the lobby again. Each builds the room, its preview and its panels, and leaving destroys them. The first trips fill
// the caches of pictures and models, and what they hold swings by some 20 MB until then; the second ten trips must
// hold no more than the tenth did, give or take 5 %.
TEST_F(Soak, TwentyTripsThroughTheShopAndTheHeroRoomLevelOff) {
    const auto visitFloors = [] {
        for (const auto& [floor, window] : {std::pair{"floorProp", UITheme_EWindow::Lobby_Shop_Prop},
                                            std::pair{"floorDiamond", UITheme_EWindow::Lobby_Shop_Diamond},
                                            std::pair{"floorHero", UITheme_EWindow::Lobby_Shop_Hero}}) {
            LobbySteps::Tap(std::string("Lobby_Shop_Self/") + floor);
            WaitForWindow(window);
            Engine::Current().Run(1);
        }
        LobbySteps::Tap("Lobby_Shop_Self/exit");
    };
    constexpr int kWarmTrips = kMatches / 2;
    Memory afterWarming, afterLast;
    for (int trip = 1; trip <= kMatches; ++trip) {
        LobbySteps::Tap("Lobby_Self/shop");
        WaitForWindow(UITheme_EWindow::Lobby_Shop_Hero);
        visitFloors();
        WaitForWindow(UITheme_EWindow::Lobby_Self);
        LobbySteps::Tap("Lobby_Self/heroes");
        WaitForWindow(UITheme_EWindow::HeroShop_Self);
        Engine::Current().Run(kSettleSeconds);
        LobbySteps::Tap("HeroShop_Self/store");
        WaitForWindow(UITheme_EWindow::Lobby_Shop_Hero);
        LobbySteps::Tap("Lobby_Shop_Self/exit");
        WaitForWindow(UITheme_EWindow::HeroShop_Self);
        LobbySteps::Tap("HeroShop_Self/back");
        WaitForWindow(UITheme_EWindow::Lobby_Self);
        Engine::Current().Run(kSettleSeconds);
        const Memory memory = Memory::Now().Print(fmt::format("trip {:2}", trip));
        afterWarming = trip == kWarmTrips ? memory : afterWarming;
        afterLast = memory;
    }
    EXPECT_LE(static_cast<double>(afterLast.heapBytes), static_cast<double>(afterWarming.heapBytes) * kMostGrowth);
    EXPECT_LE(static_cast<double>(afterLast.residentBytes),
              static_cast<double>(afterWarming.residentBytes) * kMostGrowth);
    EXPECT_LT(afterLast.residentBytes, kMostBytes);
}

} // namespace
} // namespace Vyperon
