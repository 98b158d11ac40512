#include "tests/bots/online_bot.h"
#include "tests/network/lossy_relay.h"

namespace Vyperon::Bots {
namespace {

// What the bot went through in one match.
struct Outcome {
    int bornLength = 0, longest = 0;
    // Seen by the server: how often the heading that the bot asks for changed.
    int steers = 0;
    bool hasRevived = false, hasLostTheLink = false;
};

struct OnlineBot : OnlineForager {
    using OnlineForager::OnlineForager;
    Outcome PlayOneMatch(bool killsOnce);
};

// The shipped brain plays one match from the quick join to its result; the server kills it once if asked.
Outcome OnlineBot::PlayOneMatch(bool killsOnce) {
    // On a slow link the bot may first see itself after it has eaten, so growth counts from the length of a newborn.
    Outcome outcome{.bornLength = static_cast<int>(LocalServers::Snake::kBirthEnergy)};
    constexpr int kKillStep = 50;
    int steps = 0;
    bool hasDied = false;
    std::optional<float> askedHeading;
    OnlineForager::PlayOneMatch([&] {
        outcome.hasLostTheLink |= !root->_Network->IsConnect();
        const bool isDead = HasFlag(Memory().GetValue<EGamerState>("CurrentState"), EGamerState::Die);
        outcome.hasRevived |= hasDied && !isDead;
        hasDied |= isDead;
        outcome.longest = std::max(outcome.longest, Memory().GetValue<int>("BodyLength"));
        if (servers.Game().Matches().empty())
            return true;
        LocalServers::Arena& arena = servers.Game().Matches().back().World();
        if (const LocalServers::Snake* own = arena.Find(root->SelfSlot()); own && own->isAlive) {
            outcome.steers += askedHeading && *askedHeading != own->wantedHeading;
            askedHeading = own->wantedHeading;
        }
        // Once it has grown, so that a slow start cannot leave nothing to compare.
        if (killsOnce && !hasDied && ++steps >= kKillStep && outcome.longest > outcome.bornLength) {
            if (LocalServers::Snake& own = *arena.Find(root->SelfSlot()); own.isAlive)
                arena.Kill(own, nullptr);
        }
        return true;
    });
    return outcome;
}

TEST_F(OnlineBot, ABotPlaysAWholeMatchGrowsAndRevives) {
    const Outcome outcome = PlayOneMatch(true);
    EXPECT_GT(outcome.longest, outcome.bornLength);
    EXPECT_TRUE(outcome.hasRevived);
}

// The relay comes first, so that the servers can name it to the client.
struct RelayFirst {
    Orvel::LossyRelay relay{{.dropShare = 0.1, .delay = std::chrono::milliseconds(100)}};
};

struct OnABadLink : RelayFirst, OnlineBot {
    OnABadLink() : OnlineBot({.matchSeconds = 15, .advertisedGamePort = relay.Port()}) {}
    void SetUp() override {
        relay.Forward(servers.Game().Port());
        Online::SetUp();
    }
};

// Whether the bot grows or even eats in so short a match is up to where the food lies: a morsel inside its turning
// circle can keep it circling for the rest of the match. What the link must carry is its steering and its end.
TEST_F(OnABadLink, AMatchIsStillPlayedToItsResult) {
    const Outcome outcome = PlayOneMatch(false);
    EXPECT_GE(outcome.steers, 20) << "of some 50 to 100";
    EXPECT_FALSE(outcome.hasLostTheLink);
    EXPECT_GT(relay.Dropped(), 0);
}

} // namespace
} // namespace Vyperon::Bots
