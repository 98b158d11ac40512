/*
 * Draws a small scene in a real QML window and checks single pixels. The types, materials and
 * scene come first, then the layout whose views show the cameras, and each grab steps the engine
 * once before it reads the window. Depth, blending, item order and a full-screen pass are thus
 * told from colour alone.
 */
#include "engine/render/camera.h"
#include "engine/render/components.h"
#include "engine/render/qml_types.h"

#include "tests/support/engine_test.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Vyperon {
namespace {

// Later items lie on top: the small magenta square has to cover the ball, and the yellow one shows
// through where the inner view stays clear.
constexpr const char* kLayout = R"(
import QtQuick
import Vyperon
Window {
    width: 960; height: 540; visible: true
    CameraView { width: 960; height: 540 }
    Rectangle {
        x: 760; width: 200; height: 200; color: "#FFFF00"
        CameraView { anchors.fill: parent; camera: "Preview" }
    }
    Rectangle { x: 470; y: 320; width: 20; height: 20; color: "#FF00FF" }
})";

// The preview camera sits 500 up, out of the way of the main one. The quad's alpha of 80 hex is
// about a half, so white over blue gives (128, 128, 255).
constexpr const char* kScene = R"({"children": [
    {"tag": "MainCamera", "components": [{"type": "Camera", "background": "#0000FF"}]},
    {"position": [0, 0, 3], "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": "Lit", "tint": "#FF0000"}]},
    {"position": [0, 2, 6], "scale": 4, "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": "Lit", "tint": "#00FF00"}]},
    {"position": [-2, 0, 3], "components": [{"type": "MeshRenderer", "mesh": "Quad", "material": "Flat", "tint": "#FFFFFF80"}]},
    {"components": [{"type": "LineRenderer", "material": "Flat", "points": [[-3, -1.3, 3], [3, -1.3, 3]], "startColor": "#00FFFF", "endColor": "#00FFFF"}]},
    {"name": "Preview", "position": [0, 500, 0], "components": [{"type": "Camera", "background": "#00000000"}], "children": [
        {"position": [0, 0.6, 2], "components": [{"type": "MeshRenderer", "mesh": "Quad", "material": "Flat", "tint": "#000000"}]}]}]})";

MATCHER_P3(IsAbout, red, green, blue, "") {
    *result_listener << arg.name().toStdString();
    return std::abs(arg.red() - red) < 90 && std::abs(arg.green() - green) < 90 && std::abs(arg.blue() - blue) < 90;
}

using PictureTest = EngineTest;

TEST_F(PictureTest, CamerasDrawIntoTheirViewsAmongOtherItems) {
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    // Qt reads these when the application and its first window start, so they have to be set
    // before both. The basic loop draws on this thread.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QSG_RENDER_LOOP", "basic");
    qunsetenv("QT_QUICK_BACKEND");
    int argumentCount = 0;
    const QGuiApplication application(argumentCount, nullptr);
    // The layout's import of Vyperon needs these types registered before it is read.
    RegisterRenderQmlTypes();
    RegisterRenderComponents(engine.Components());
    const TemporaryAssets assets{{"materials/Lit.json", R"({"shader": "Toy"})"},
                                 {"materials/Flat.json", R"({"shader": "Unlit"})"}};
    InstantiateJson(kScene, "scene");
    QQmlEngine qml;
    QQmlComponent layout(&qml);
    layout.setData(kLayout, {});
    // The caller owns what create returns. Declared after the QML engine, the window is destroyed
    // before it.
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(layout.create()));
    ASSERT_TRUE(window) << layout.errorString().toStdString();
    const auto grab = [&] {
        engine.Step(0.02);
        return window->grabWindow();
    };

    const QImage picture = grab();
    EXPECT_THAT(picture.pixelColor(20, 20), IsAbout(0, 0, 255)) << "background";
    EXPECT_THAT(picture.pixelColor(490, 240), IsAbout(200, 0, 0)) << "the ball hides the cube";
    EXPECT_THAT(picture.pixelColor(480, 60), IsAbout(0, 200, 0)) << "cube";
    EXPECT_THAT(picture.pixelColor(168, 270), IsAbout(128, 128, 255)) << "blended quad";
    EXPECT_THAT(picture.pixelColor(200, 472), IsAbout(0, 255, 255)) << "line";
    EXPECT_THAT(picture.pixelColor(480, 330), IsAbout(255, 0, 255)) << "an item above the ball";
    EXPECT_THAT(picture.pixelColor(860, 50), IsAbout(0, 0, 0)) << "the inner view";
    EXPECT_THAT(picture.pixelColor(860, 150), IsAbout(255, 255, 0)) << "the item behind the inner view";

    Camera::Main()->screenPass = std::make_shared<Material>(Shader::Get("ImageProcess"));
    // Without saturation the green cube turns to a grey with three equal channels.
    Camera::Main()->screenPass->SetFloat("_Saturate", 0);
    EXPECT_THAT(grab().pixelColor(480, 60), IsAbout(110, 110, 110)) << "greyed by the full-screen pass";
}

} // namespace
} // namespace Vyperon
