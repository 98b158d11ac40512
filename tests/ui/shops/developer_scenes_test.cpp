// The developer scenes of the shops, each loaded after a login as --scene would, on the real engine.
#include "app/developer_scenes.h"
#include "engine/render/renderer.h"
#include "engine/ui/input.h"
#include "foundation/assets/skin_data.h"
#include "tests/support/lobby_steps.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/shops/hero_preview.h"
#include "ui/shops/lobby_cat_house.h"

namespace Vyperon {
namespace {

// One case of the shared test: the scene to load, the window it must open, and the name that
// starts the paths of its buttons, as in "Lobby_CatHouse/buy".
struct TicketScene {
    std::string scene;
    UITheme_EWindow window;
    std::string name;
};

class TicketShopSceneTest : public GameTest, public testing::WithParamInterface<TicketScene> {
protected:
    // The login comes before the scene, since the shop opens over the lobby; waiting for the
    // window lets the test body start with it open.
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
    // The two windows keep their prices in different contexts, so each case reads its own; the
    // ordinary shop must also start with the copper ticket chosen.
    if (scene.window == UITheme_EWindow::Lobby_CatHouse) {
        EXPECT_EQ(*Shop().Lobby_CatHouse().CopperPrice, "NTD 30");
        EXPECT_EQ(*Shop().Lobby_CatHouse().NowChooseTicket, Lobby_CatHouse_Context::ETicket::Copper);
    } else {
        EXPECT_EQ(*Shop().Lobby_CatHouseEvent().Price, "NTD 350");
    }
    // A copy of the balance from before the tap, to show that the refused purchase costs nothing.
    const BigInt diamonds = Account::Current().Info.Diamond_BigInt;
    LobbySteps::Tap(scene.name + "/buy");
    EXPECT_EQ(*Common().Common_ShowMessage().Message, LocalizationLgg::GetText("Message_015"));
    LobbySteps::Tap("Common_ShowMessage/confirm");
    EXPECT_EQ(Account::Current().Info.Diamond_BigInt.ToString(), diamonds.ToString());
    LobbySteps::Tap(scene.name + "/close");
    EXPECT_FALSE(Shop().IsWindowOpen(scene.window));
    EXPECT_TRUE(Shop().IsWindowOpen(UITheme_EWindow::Lobby_Self));
    // Tapping on through to the hero shop shows that the lobby still takes input once the ticket
    // window is gone.
    LobbySteps::Tap("Lobby_Self/shop");
    WaitForWindow(UITheme_EWindow::Lobby_Shop_Hero);

    // The scene must also be in the developers' list, or it could be loaded by name without being
    // offered there.
    const std::vector<DeveloperScene> listed = DeveloperScenes();
    EXPECT_TRUE(std::ranges::any_of(listed, [&](const DeveloperScene& each) { return each.name == scene.scene; }));
}

// The empty first argument leaves the test names without a prefix, and the scene's name becomes
// their suffix. GoogleTest needs these suffixes to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , TicketShopSceneTest,
    testing::Values(TicketScene{"Scene_TicketShop", UITheme_EWindow::Lobby_CatHouse, "Lobby_CatHouse"},
                    TicketScene{"Scene_EventTicketShop", UITheme_EWindow::Lobby_CatHouseEvent, "Lobby_CatHouseEvent"}),
    [](const testing::TestParamInfo<TicketScene>& info) { return info.param.scene; });

class SkinShelfSceneTest : public GameTest {
protected:
    SkinShelfSceneTest() {
        StartGame();
        LobbySteps::EnterLobby("Tangerine");
        Scenes::Load("Scene_SkinShelf");
        WaitUntil("the shelf", [] { return SkinShelf::Inst != nullptr; });
    }
    // The key is held for one short run and released for another, so that two presses in a row
    // reach the shelf as two separate ones.
    static void Press(const char* key) {
        Input::SetKey(key, true);
        Engine::Current().Run(0.05);
        Input::SetKey(key, false);
        Engine::Current().Run(0.05);
    }
};

// A lines the parts up, head first, each on the parts' layer with a material of its own; again, it replaces them
// rather than add a second snake; S puts the shelf away.
TEST_F(SkinShelfSceneTest, LinesUpTheFourPartsOfTheSkinOnAAndGoesOnS) {
    SkinShelf& shelf = *SkinShelf::Inst;
    ASSERT_TRUE(shelf.Snake);
    EXPECT_TRUE(shelf.Snake->Children().empty());
    // The second round catches parts that pile up: adding instead of replacing would give 8
    // children, not 4.
    for (int press = 0; press < 2; ++press) {
        Press("A");
        const std::vector<SceneObject*> parts = shelf.Snake->Children();
        ASSERT_EQ(parts.size(), 4U);
        const std::shared_ptr<Material> skin = SkinData::GetMaterial(shelf.testID);
        // A set of addresses drops duplicates, so 4 entries at the end prove that no two parts
        // share a material. Comparing each with the skin's own material shows that they are not
        // that shared one either.
        std::set<const Material*> materials;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Each part stands one unit further back than the one before: the head at z 0, the
            // last of the four at z -3.
            EXPECT_EQ(parts[i]->Position(), Vec3(0, 0, -static_cast<float>(i)));
            EXPECT_EQ(parts[i]->Layer(), SkinShelf::kPartLayer);
            const MeshRenderer* renderer = parts[i]->GetInChildren<MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            for (SceneObject* below : parts[i]->Children())
                EXPECT_EQ(below->Layer(), SkinShelf::kPartLayer);
            materials.insert(renderer->material.get());
            EXPECT_NE(renderer->material, skin);
        }
        EXPECT_EQ(materials.size(), 4U);
    }
    Press("S");
    EXPECT_FALSE(shelf.Object().IsActiveSelf());
    // Opening by ID must both wake the shelf that S put away and replace the old parts, so the
    // count is 4 again.
    shelf.Open("S011");
    EXPECT_TRUE(shelf.Object().IsActiveSelf());
    EXPECT_EQ(shelf.Snake->Children().size(), 4U);
}

} // namespace
} // namespace Vyperon
