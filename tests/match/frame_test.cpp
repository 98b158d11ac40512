/*
 * Plays a short match with two snakes and one large pellet, saves what the window shows as a PNG
 * and reads it back through the asset system as a texture. Known world places are then projected
 * to the screen and the pixels around them averaged, so the checks hold only if the objects were
 * really drawn. Without a display the test is skipped before an engine is made.
 */
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_host.h"

#include "tests/match/match_test.h"

namespace Vyperon {
namespace {

TEST(MatchFrameTest, ShowsSnakeFloorAndFood) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    const Log::Capture log;
    const TemporaryDirectory folder;
    const UiHost host({});
    Engine engine({.dataDirectory = folder.Path()});
    MatchRig rig(engine);
    rig.gamers = {rig.Gamer(0, {0, 0, -6}), rig.Gamer(1, {-2, 0, -6})};
    rig.Enter(UIWorld::EJoinRoomType::Standard, "GamePlay_H_M203");
    rig.Send(MatchRig::Key::DropItem, VyperPacket::DropItemPacket{.added = {VyperPacket::DropItemData{
                                                                      1, VyperPacket::ItemType::BigFood, {2, 0, -6}}}});
    engine.Run(4);

    std::filesystem::create_directory(folder.Path() / "art");
    UiHost::SaveScreenshot(folder.Path() / "art/Frame.png");
    Assets::Mount(FolderAssets(folder.Path()));
    const std::shared_ptr<Texture> frame = Texture::Find("Frame");
    const auto colorAround = [&](const Vec3& place) {
        const glm::ivec2 centre = Camera::Main()->WorldToScreen(place);
        Color sum = kClear;
        // Averages a 20 by 20 patch with offsets from -10 to 9 both ways: i = 45 reads x - 5 and y
        // - 8.
        for (int i = 0; i < 400; ++i)
            sum = sum + frame->GetPixel(centre.x + i % 20 - 10, centre.y + i / 20 - 10);
        return sum * (1.0f / 400);
    };

    const Color floor = colorAround({0, -0.16f, -7.5f}), own = colorAround({0, 0, -6});
    const Color rival = colorAround({-2, 0, -6}), food = colorAround({2, 0, -6});
    // Channels are compared with each other, not with exact colours, which leaves room for
    // shading.
    EXPECT_GT(floor.b, floor.r + 0.3) << "ice";
    EXPECT_GT(own.g, own.b + 0.15) << "a green snake";
    EXPECT_GT(rival.r, rival.b + 0.15) << "a red snake";
    EXPECT_GT(food.r, food.b + 0.3) << "a golden pellet";
    EXPECT_THAT(log.Lines(Log::Level::Error), testing::IsEmpty());
}

} // namespace
} // namespace Vyperon
