// The developer scenes of the ticket shops, each loaded after a login as --scene would, on the real engine.
#include "app/developer_scenes.h"
#include "tests/support/lobby_steps.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/shops/lobby_cat_house.h"

namespace Vyperon {
namespace {

struct TicketScene {
    std::string scene;
    UITheme_EWindow window;
    std::string name;
};

class TicketShopSceneTest : public GameTest, public testing::WithParamInterface<TicketScene> {
protected:
    TicketShopSceneTest() {
        StartGame();
        LobbySteps::EnterLobby("Tangerine");
        Scenes::Load(GetParam().scene);
        WaitForWindow(GetParam().window);
    }
    static UITheme_LobbyScene& Shop() { return *UIWorld::UITheme_LobbyScene(); }
};

// The shop opens over the lobby, says that it sells nothing, and closing it leaves the lobby.
TEST_P(TicketShopSceneTest, OpensAloneSellsNothingAndCloses) {
    const TicketScene& scene = GetParam();
    EXPECT_TRUE(Shop().IsWindowOpen(UITheme_EWindow::LobbyCommon_Self));
    if (scene.window == UITheme_EWindow::Lobby_CatHouse) {
        EXPECT_EQ(*Shop().Lobby_CatHouse().CopperPrice, "NTD 30");
        EXPECT_EQ(*Shop().Lobby_CatHouse().NowChooseTicket, Lobby_CatHouse_Context::ETicket::Copper);
    } else {
        EXPECT_EQ(*Shop().Lobby_CatHouseEvent().Price, "NTD 350");
    }
    const BigInt diamonds = Account::Current().Info.Diamond_BigInt;
    LobbySteps::Tap(scene.name + "/buy");
    EXPECT_EQ(*Common().Common_ShowMessage().Message, LocalizationLgg::GetText("Message_015"));
    LobbySteps::Tap("Common_ShowMessage/confirm");
    EXPECT_EQ(Account::Current().Info.Diamond_BigInt.ToString(), diamonds.ToString());
    LobbySteps::Tap(scene.name + "/close");
    EXPECT_FALSE(Shop().IsWindowOpen(scene.window));
    EXPECT_TRUE(Shop().IsWindowOpen(UITheme_EWindow::Lobby_Self));
    LobbySteps::Tap("Lobby_Self/shop");
    WaitForWindow(UITheme_EWindow::Lobby_Shop_Hero);

    const std::vector<DeveloperScene> listed = DeveloperScenes();
    EXPECT_TRUE(std::ranges::any_of(listed, [&](const DeveloperScene& each) { return each.name == scene.scene; }));
}

INSTANTIATE_TEST_SUITE_P(
    , TicketShopSceneTest,
    testing::Values(TicketScene{"Scene_TicketShop", UITheme_EWindow::Lobby_CatHouse, "Lobby_CatHouse"},
                    TicketScene{"Scene_EventTicketShop", UITheme_EWindow::Lobby_CatHouseEvent, "Lobby_CatHouseEvent"}),
    [](const testing::TestParamInfo<TicketScene>& info) { return info.param.scene; });

} // namespace
} // namespace Vyperon
