// The real client in a match at the local servers, on real sockets: a skill goes out as a combat text and shows only
// when the server echoes it.
#include "combat/skills/skill_base.h"
#include "match/snake/dudav_izave.h"
#include "match/world/snake_manager.h"
#include "tests/network/online_test.h"

namespace Vyperon {
namespace {

bool IsAnySkillOut() {
    bool found = false;
    Scenes::Top().Search(Inactive::Skip, [&](SceneObject& object) {
        const SkillBase* skill = object.Get<SkillBase>();
        return found = skill && skill->IsInitialization_SkillBase;
    });
    return found;
}

TEST_F(Online, ASkillShowsWhenTheServerEchoesItsUse) {
    int states = 0;
    GameServerEvents& hub = *World::GameServerEvents();
    hub.OnEnterArena.Add(&listener, [](const auto&) { Scenes::Load("GamePlay_H_M201"); });
    hub.onReceiveCountDown.Add(&listener, [&](int) { ++states; });
    root->_Lobby->QuickJoin(100, VyperPacket::ERoomType::Standard);
    ASSERT_TRUE(Until([&] { return !root->_Lobby->NeedJoinWaittingRoom; }));
    servers.Game().Advance(9.2);
    ASSERT_TRUE(AdvanceUntil(3, [&] { return states > 0; }));
    engine.Run(1.2, 0.1);

    DudavIzave& own = *DudavIzaveSnakeManager::gSnake;
    ASSERT_FALSE(own.SkillDatas.empty());
    own.ResetAllSkillCD();
    own.ExamineAndSendSkill(0);
    EXPECT_FALSE(IsAnySkillOut()) << "nothing before the echo";
    EXPECT_TRUE(AdvanceUntil(5, IsAnySkillOut));
}

} // namespace
} // namespace Vyperon
