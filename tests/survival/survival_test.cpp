// Ten standard matches of the default length with the shipped brain in the player's place, on stepped clocks: how long
// a new player's snake lives and how often it dies, and whether a revive gives it a fair start. scripts/survival runs
// it; it is too long for the test suite.
#include "engine/math/random.h"
#include "tests/bots/online_bot.h"

namespace Vyperon::Bots {
namespace {

constexpr int kMatches = 10;
constexpr float kLeastMedianLife = 45, kLeastFirstDeath = 20;
// A life after a revive that ends this soon was no fair start; at most one in ten may.
constexpr float kShortLife = 10, kMostShortRevivedShare = 0.1f;

// One life of the own snake, as the server counts it.
struct Life {
    float seconds = 0;
    // Cut short by the end of the match instead.
    bool endsInDeath = false;
    // Another snake's slot, or none for the storm or wasting away.
    int killer = VyperPacket::kNoKiller;
    // From the birth spot to the storm.
    float stormRoom = 0;
};

float Median(std::vector<float> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Survival : OnlineForager {
    Survival() : OnlineForager(LocalServers::Options{}) {}

    std::vector<Life> PlayOneMatch() {
        std::vector<Life> lives;
        bool wasAlive = false;
        computerKills = 0;
        OnlineForager::PlayOneMatch([&] {
            std::list<LocalServers::Match>& matches = servers.Game().Matches();
            const LocalServers::Snake* own = matches.empty() ? nullptr : matches.back().World().Find(root->SelfSlot());
            if (!own)
                return true;
            computerKills = 0;
            for (const LocalServers::Snake& snake : matches.back().World().Snakes())
                computerKills += snake.slot != own->slot ? snake.tally.kills : 0;
            if (own->isAlive && !wasAlive) {
                const float boundary = matches.back().World().boundary;
                lives.push_back({.stormRoom = boundary - glm::length(glm::vec2(own->head.x, own->head.z))});
            }
            if (own->isAlive)
                lives.back().seconds = own->seconds;
            else if (wasAlive)
                lives.back().endsInDeath = true, lives.back().killer = own->killer;
            wasAlive = own->isAlive;
            return true;
        });
        return lives;
    }

    // Of the last match, by the computer players of any snake: that they still fight.
    int computerKills = 0;
};

TEST_F(Survival, ANewPlayerLivesLongEnough) {
    std::vector<float> lifeSeconds, firstDeaths;
    std::vector<Life> revivedLives;
    int deaths = 0, computerKills = 0;
    for (int match = 1; match <= kMatches && !HasFailure(); ++match) {
        Random::Seed(match);
        const std::vector<Life> lives = PlayOneMatch();
        ASSERT_FALSE(lives.empty());
        std::string shown;
        for (const Life& life : lives) {
            lifeSeconds.push_back(life.seconds);
            deaths += life.endsInDeath;
            shown += fmt::format(" {:.0f}{}", life.seconds,
                                 !life.endsInDeath                       ? "(end)"
                                 : life.killer == VyperPacket::kNoKiller ? "(storm)"
                                                                         : fmt::format("(by {})", life.killer));
        }
        if (lives.front().endsInDeath)
            firstDeaths.push_back(lives.front().seconds);
        revivedLives.insert(revivedLives.end(), lives.begin() + 1, lives.end());
        computerKills += Survival::computerKills;
        std::printf("match %2d: %zu deaths, lives in s:%s; %d kills by computer players\n", match,
                    static_cast<std::size_t>(std::ranges::count(lives, true, &Life::endsInDeath)), shown.c_str(),
                    Survival::computerKills);
    }
    const float medianLife = Median(lifeSeconds);
    const float firstDeath = firstDeaths.empty() ? 0 : std::ranges::min(firstDeaths);
    std::printf("median life %.1f s, %.1f deaths a match, earliest first death %s, %.1f kills by computer players a "
                "match\n",
                medianLife, static_cast<float>(deaths) / kMatches,
                firstDeaths.empty() ? "none" : fmt::format("{:.1f} s", firstDeath).c_str(),
                static_cast<float>(computerKills) / kMatches);
    const auto isShort = [](const Life& life) { return life.endsInDeath && life.seconds < kShortLife; };
    const auto shortRevived = std::ranges::count_if(revivedLives, isShort);
    std::string shown;
    for (const Life& life : revivedLives)
        shown += fmt::format(" {:.0f}{} [{:.0f}]", life.seconds, life.endsInDeath ? "" : "(end)", life.stormRoom);
    std::printf("lives after a revive in s [born so far inside the storm]:%s\n%td of %zu ended within %.0f s\n",
                shown.c_str(), shortRevived, revivedLives.size(), kShortLife);
    EXPECT_LE(static_cast<float>(shortRevived), kMostShortRevivedShare * static_cast<float>(revivedLives.size()));
    EXPECT_GE(medianLife, kLeastMedianLife);
    if (!firstDeaths.empty()) {
        EXPECT_GE(firstDeath, kLeastFirstDeath);
    }
}

} // namespace
} // namespace Vyperon::Bots
