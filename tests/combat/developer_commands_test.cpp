#include "devtools/match_commands.h"
#include "match/world/snake_manager.h"
#include "tests/combat/combat_test.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;

// The server judges whether the sender may (see the local game server's tests); the buttons only ever name the own
// snake.
TEST_F(CombatTest, TheDeveloperButtonsStrikeReviveAndMoveTheOwnSnake) {
    EnterAndStart();
    sent.Take();
    auto& buttons = SceneObject::Create("DeveloperButtons").Add<VersionFunctionManager>([](auto&) {});
    const int own = DudavIzaveSnakeManager::gSnake->playerID;
    buttons.PlayerDel();
    buttons.PlayerRe();
    buttons.PlayerPos({1.5f, 0, -2});
    EXPECT_THAT(sent.Take(), ElementsAre(fmt::format("CN_ApplayDamage:{0}/0/TurtleLightning/{0}", own),
                                         fmt::format("CN_Player_SetResurrection:{},0,0,0", own),
                                         fmt::format("CN_Player_SetPos:{},1.5,0,-2", own)));
}

} // namespace
} // namespace Vyperon
