#include "devtools/start_scene.h"
#include "engine/assets/download_manager.h"
#include "foundation/bundles/asset_bundle_theme.h"
#include "tests/support/game_test.h"

namespace Vyperon {
namespace {

// After the login, it downloads the hero shop's bundle, comes along into the scene, and lets the bundle go there.
TEST_F(GameTest, TheStartSceneGoesThroughASceneBundleAndReleasesItThere) {
    const TemporaryAssets assets{{"scenes/Scene_BundleStart.json", R"({"objects": [
        {"template": "System"}, {"template": "GameServer"}, {"template": "UIWorld"},
        {"name": "Start", "components": [{"type": "StartScene", "IsLoginFirst": true, "IsAssetBattle": true,
          "AB_ScenePackage": "Scene_HeroShop", "GotoScene": "Scene_HeroShop"}]}]})"}};
    Scenes::Load("Scene_BundleStart");
    WaitForScene("Scene_BundleStart");
    EXPECT_TRUE(Scenes::Find("Start")) << "it waits for the login";
    WaitForScene("Scene_HeroShop");
    WaitUntil("the release", [] { return !Scenes::Find("Start"); });
    EXPECT_TRUE(log.Contains("2.釋放資源成功."));
    EXPECT_FALSE(DownloadManager::Instance().IsRequested("Scene_HeroShop.assetBundle"));
    EXPECT_FALSE(Scenes::FindWithTag<AssetBundleTheme>("UIWorld")->CanUseBundle.contains(EBunldeName::Scene_HeroShop));
}

} // namespace
} // namespace Vyperon
