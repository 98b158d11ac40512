// Draws every skin, posed, beside its face. The sheet is left in the build folder as hero_sheet.png.
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/render/components.h"
#include "engine/ui/ui_host.h"
#include "foundation/assets/skin_data.h"
#include "foundation/tables/tables.h"

#include "tests/support/engine_test.h"

#include <QImage>
#include <QPainter>

namespace Vyperon {
namespace {

constexpr int kPosePx = 220, kFacePx = 120;
// Also the number of columns in the sheet, so each hero fills one line as long as the table keeps
// its skins in groups of five.
constexpr int kSkinsPerHero = 5;

// The camera's background is the colour the sheet is filled with, so the poses have no visible
// frame.
constexpr const char* kStudio = R"({"children": [
    {"tag": "MainCamera", "position": [-2.7, 6.6, 12.3], "rotation": [20.5, 167, 0],
     "components": [{"type": "Camera", "fieldOfView": 26, "background": "#3A2C85"}]},
    {"rotation": [48, 195, 0], "components": [{"type": "Light"}]}]})";

// Dresses the stand's mounts in order: head on the first, neck on the second, tail on the last and
// bodies between. The caller must destroy the stand that is returned.
SceneObject& Pose(const std::string& skin) {
    SceneObject& stand = Instantiate(SkinData::GetShowCase(skin));
    const std::vector<SceneObject*> mounts = stand.Find("Pose")->Children();
    const std::vector<Template> bodies = SkinData::GetBodys(skin);
    Instantiate(SkinData::GetHead(skin), mounts.front());
    Instantiate(SkinData::GetNeck(skin), mounts[1]);
    // Repeats the bodies along the mounts: two bodies over mounts 2, 3 and 4 give 0, 1, 0. The
    // list must not be empty, as its size is the divisor.
    for (std::size_t i = 2; i + 1 < mounts.size(); ++i)
        Instantiate(bodies[i % bodies.size()], mounts[i]);
    Instantiate(SkinData::GetTail(skin), mounts.back());
    return stand;
}

// Gives the share of pixels whose red, green and blue each differ from the colour by less than 25.
// An image without pixels gives 0.0 / 0, which is NaN and fails the comparisons made with it
// below.
double ShareNear(const QImage& image, const QColor& colour) {
    int near = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Adds one for each match. Pixels that are not fully opaque never match, yet they
            // still count in the total.
            near += pixel.alpha() == 255 && std::abs(pixel.red() - colour.red()) < 25 &&
                    std::abs(pixel.green() - colour.green()) < 25 && std::abs(pixel.blue() - colour.blue()) < 25;
        }
    }
    return static_cast<double>(near) / (image.width() * image.height());
}

TEST(HeroSheetTest, EverySkinAndItsFaceShowTheSkinsColour) {
    constexpr int kMostFrames = 5;
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    // Declared before the engine, so it is destroyed after it and the engine's data directory
    // exists for as long as the engine does.
    const TemporaryDirectory folder;
    const std::string screenshot = folder.Path() / "pose.png";
    const UiHost host({.size = {3 * kPosePx, 3 * kPosePx}});
    Engine engine({.dataDirectory = folder.Path()});
    RegisterRenderComponents(engine.Components());
    UserServer::Table.LoadShipped();
    InstantiateJson(kStudio, "studio");

    const std::vector<SnakeTable::Row>& skins = UserServer::Table.Snake.GetAllRows();
    const int count = static_cast<int>(skins.size());
    // Dividing before multiplying gives whole lines: 60 skins make 12 lines of 220 pixels, and
    // each line is 5 * 340 = 1700 wide.
    QImage sheet(kSkinsPerHero * (kPosePx + kFacePx), count / kSkinsPerHero * kPosePx, QImage::Format_RGB32);
    sheet.fill(QColor("#3A2C85"));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    std::vector<QImage> poses;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(skins[i].ID);
        SceneObject& stand = Pose(skins[i].ID);
        const QColor colour(skins[i].HexColor.c_str());
        // On a loaded display the first frame after the swap may still be on its way; a few more must show it.
        QImage pose;
        // The test for frame 0 comes first so that the still empty pose is not measured. After
        // five frames the loop gives up and the expectation below reports the skin.
        for (int frame = 0; frame < kMostFrames && (frame == 0 || ShareNear(pose, colour) <= 0.01); ++frame) {
            engine.Step(0.02);
            UiHost::SaveScreenshot(screenshot);
            pose = QImage(screenshot.c_str()).scaledToWidth(kPosePx, Qt::SmoothTransformation);
        }
        // Must go before the next skin is posed, or both would stand in the same picture.
        stand.DestroyNow();
        const QImage face = QImage::fromData(QByteArray::fromStdString(Assets::Read("art", skins[i].ID + "_f")));

        EXPECT_GT(ShareNear(pose, colour), 0.01);
        EXPECT_GT(ShareNear(face, colour), 0.01);
        // Compares whole images, and does so before this pose is added, since it would otherwise
        // match itself.
        EXPECT_EQ(std::ranges::count(poses, pose), 0) << "looks like an earlier skin";
        poses.push_back(pose);

        const QPoint corner(i % kSkinsPerHero * (kPosePx + kFacePx), i / kSkinsPerHero * kPosePx);
        painter.drawImage(corner + QPoint(kFacePx, 0), pose);
        // Drawn after the pose, because the shift by 8 pixels makes the face reach into the pose's
        // area.
        painter.drawImage(QRect(corner + QPoint(8, 30), QSize(kFacePx, kFacePx)), face);
    }
    painter.end();
    EXPECT_TRUE(sheet.save((InstallDirectory() / "hero_sheet.png").c_str()));
}

} // namespace
} // namespace Vyperon
