// A match of two clients at the local game server: the first is the real match scene, the second a bare link.
#include "combat/input/skill_aim.h"
#include "combat/input/skill_buttons.h"
#include "combat/skills/skill_message.h"
#include "match/snake/snake_head.h"
#include "tests/combat/combat_test.h"
#include "tests/driver/ui_driver.h"
#include "tests/local_servers/local_game.h"

namespace Vyperon {
namespace {

using LocalServers::Client;
using testing::ElementsAre;

constexpr int kThornRing = 0;
constexpr int kRooted = 6;

// Sends the scene's combat texts over the first client's link.
struct LinkOutput final : SentTexts {
    explicit LinkOutput(Client& client) : client(client) {}
    void Send(const std::string& data) override {
        SentTexts::Send(data);
        client.Command(ClientGameCode::PureData, data);
    }
    Client& client;
};

struct NetworkCombat : CombatTest, LocalServers::LocalGameRig {
    // Steps the server and the scene together, the scene seeing what the first client receives.
    void Play(Client& client, double seconds) {
        for (double played = 0; played < seconds; played += Time::kPhysicsStepSeconds * 2) {
            server->Advance(Time::kPhysicsStepSeconds * 2);
            for (const Payload& payload : client.TakeMatch())
                rig.Feed(payload);
            engine.Run(Time::kPhysicsStepSeconds * 2);
        }
    }
};

TEST_F(NetworkCombat, APlayerAimsWithTheMouseAndCastsAndTheOtherClientSuffersTheHitAndStatusOnce) {
    Open({.fillTo = 2});
    Client a = NewClient(), b = NewClient();
    StartMatch({&a, &b});
    LocalServers::Arena& arena = World();
    LocalServers::Snake &mine = *arena.Find(0), &theirs = *arena.Find(1);
    mine.skin = 1; // whose first skill is a ring of thorns about the head
    theirs.energy = 40;
    for (auto [snake, x] : {std::pair(&mine, 0.0f), std::pair(&theirs, 2.0f)}) {
        arena.Place(*snake, {x, 0, -15});
        snake->heading = snake->wantedHeading = 90;
    }
    rig.gamers = {mine.ToPacket(), theirs.ToPacket()};
    rig.Enter();
    LinkOutput link(a);
    RUDP_GamePlay_SendMessage::Instance->Output = &link;
    for (int i = 0; i < 100 && !theirs.IsTangible(); ++i)
        Play(a, 0.1);

    DudavIzave& own = MatchRig::View(0);
    ASSERT_EQ(own.SkillDatas.at(0).SkillIndex, kThornRing);
    ASSERT_TRUE(theirs.IsTangible());
    own.ResetAllSkillCD();
    const float before = theirs.energy;

    const Vec2 button = Ui::PlaceOf("Skill0");
    Ui::Press(button);
    Play(a, 0.1);
    Ui::MoveTo(button + Vec2(0, -60));
    Play(a, 0.1);
    EXPECT_TRUE(own.Head()->Get<SnakeHead>()->Aim->IsOn()) << "the aim shows while the button is held";
    Ui::Release(button + Vec2(0, -60));
    Play(a, 1);
    EXPECT_FALSE(own.Head()->Get<SnakeHead>()->Aim->IsOn());

    EXPECT_THAT(link.Take(), ElementsAre("CN_UseSkill:0,0", "CN_ApplayDamage:0/0/Thorns/1",
                                         fmt::format("CN_CS_StatusEffects:0/{}/1", kRooted)));
    // The second client sees everything too, and reports the same hit: only the caster's word counts.
    b.Command(ClientGameCode::PureData, std::string("CN_ApplayDamage:0/0/Thorns/1"));
    b.Command(ClientGameCode::PureData, fmt::format("CN_CS_StatusEffects:0/{}/1", kRooted));
    b.Sync();
    EXPECT_THAT(b.Feed<std::string>(VyperPacket::EServerGameCode::PureData),
                ElementsAre("DP_UseSkill:0,0", fmt::format("DP_CS_StatusEffects:0,{},1", kRooted)));
    const float thorns = static_cast<float>(tables.Damage.GetByID("Thorns").Value);
    EXPECT_NEAR(theirs.energy, before - thorns, 1.5f) << "one hit, and a second of a slow drain";
    ASSERT_EQ(theirs.statuses.size(), 1u);
    EXPECT_EQ(theirs.statuses[0].row, kRooted);
    a.Sync(); // the status's echo has reached the first client, however slow the loopback
    Play(a, 0.1);
    EXPECT_EQ(MatchRig::View(1).SkillStatusCount(), 1u) << "the first client shows the status on its view";
}

} // namespace
} // namespace Vyperon
