/*
 * Exercises the look-ups that turn a name, or a fragment of one, into templates, materials, sounds
 * and sprites, and pins down what they give when nothing matches. The manager components are made
 * from JSON first, because the static calls and Inst pointers read the lists those components
 * hold. The last test is about time instead: it steps the engine and watches a picture change.
 */
#include "engine/ui/widgets.h"
#include "foundation/assets/assets_manager.h"
#include "foundation/assets/image_users.h"
#include "foundation/assets/sprite_finders.h"
#include "foundation/tables/tables.h"

#include "tests/foundation/foundation_test.h"

namespace Vyperon {
namespace {

using FindersTest = FoundationTest;

TEST_F(FindersTest, SkinsAreBuiltFromThePartsThatExist) {
    const TemporaryAssets assets{{"templates/Odd_body.json", "{}"}, {"templates/Odd_body_2.json", "{}"}};
    // Replaces the global Snake rows. S900 has the model Odd, for which only the two body
    // templates above exist, and its Showcase names nothing.
    UserServer::Table.Snake.Init(R"([{"ID": "S900", "Model": "Odd", "Showcase": "Gone"},
                                     {"ID": "S001", "Model": "S001", "Material": "S001_skin"}])");
    EXPECT_THAT(SkinData::GetBodys("S900"), ElementsAre(Template("Odd_body"), Template("Odd_body_2")));
    EXPECT_FALSE(SkinData::GetHead("S900") || SkinData::GetShowCase("S900") || SkinData::GetMaterial("S900"));
    EXPECT_TRUE(log.Contains("找不到 [S900] 這個顯示姿勢。"));

    Make(R"({"type": "SnakeAssetManger", "SnakePrefab": ["S001_head"], "SnakeMaterial": ["S002_skin", "S001_skin"]})");
    // S901 has no row, so the bundle falls back to S001. The material is chosen by name and not by
    // position, as S002_skin comes first in the list; with no tail list the tail stays empty.
    const ModelBundle fallback = SnakeAssetManger::Inst->GetBundleModel("S901");
    EXPECT_EQ(fallback.headModel.Name(), "S001_head");
    EXPECT_FALSE(fallback.tailModel);
    EXPECT_EQ(fallback.material, Material::Get("S001_skin"));
}

TEST_F(FindersTest, FragmentsFindTheFirstMatchOrFallBack) {
    Make(R"({"type": "AssetsManager", "modelHeadList": ["S001_head", "S012_head"], "SoundEffects": ["Click", "GameWin"],
             "materialList": ["S001_skin", "S002_skin"]},
            {"type": "ImageManger", "ImageFolder": [{"ForderName": "F"}, {"ForderName": "F", "Image": ["Rank_1"]}]})");
    EXPECT_EQ(AssetsManager::GetHeadModel("12").Name(), "S012_head");
    EXPECT_EQ(AssetsManager::GetHeadModel("none").Name(), "S001_head");
    EXPECT_FALSE(AssetsManager::GetTailModel("none")) << "an empty list has no first element";
    // S002_gold shares only its start with S002_skin, so a material need not contain the whole
    // text asked for.
    EXPECT_EQ(AssetsManager::GetMaterial("S002_gold")->name, "S002_skin");
    EXPECT_EQ(AssetsManager::GetSound("Win")->Name(), "GameWin");
    EXPECT_EQ(AssetsManager::GetTexture("none"), Texture::White());
    // The first folder called F has no images, so the search has to go on to the second.
    EXPECT_EQ(ImageManger::Inst->GetSprite("F", "Rank_1"), "Rank_1");
    EXPECT_EQ(ImageManger::Inst->GetSprite("G", "Rank_1"), "");
}

TEST_F(FindersTest, PicturesFlipAndGlow) {
    SceneObject& picture =
        Make(R"({"type": "ImageWidget"}, {"type": "AssetBundleThemeImageUser", "SpriteName": "Rank_Star"},
                                   {"type": "ImageSwitchBehavior", "ListImage": ["Rank_1", "Rank_2"]})",
             &Make(R"({"type": "Canvas"})"));
    auto& image = *picture.Get<ImageWidget>();
    engine.Step(0.02);
    picture.Get<ImageSwitchBehavior>()->Play();
    engine.Run(0.34);
    EXPECT_EQ(image.Sprite(), "Rank_2");
    picture.Get<ImageSwitchBehavior>()->Stop();
    // Rank_Star is not in ListImage: Stop restores the picture from before Play and not the first
    // of the list.
    EXPECT_EQ(image.Sprite(), "Rank_Star");

    AssetsManager::SpriteGlowEff(image);
    engine.Run(0.6);
    // An ASSERT, because the lines below read child 1 and need it to exist.
    ASSERT_EQ(picture.ChildCount(), 6);
    EXPECT_NEAR(picture.Child(1).LocalScale().x, 1.2, 0.02);
    EXPECT_NEAR(picture.Child(1).Get<CanvasGroup>()->Alpha(), 0.3, 0.02);
}

} // namespace
} // namespace Vyperon
