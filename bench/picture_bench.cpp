// A whole frame at 1280 x 720: 1,400 moving spheres under a bound overlay, stepped and drawn in the real window.
#include "engine/scene/engine.h"
#include "engine/ui/data_context.h"
#include "engine/ui/engine_components.h"
#include "engine/ui/ui_host.h"
#include "engine/ui/widget.h"

#include <benchmark/benchmark.h>

namespace Vyperon {
namespace {

constexpr int kColumns = 50, kRows = 28;

struct Rank : DataContext {
    Property<int> Score{this, "Score"};
};

struct Overlay : DataContext {
    Property<int> Clock{this, "Clock"};
    Collection<Rank> Ranks{this, "Ranks"};
};

constexpr const char* kOverlay = R"(import QtQuick
    Item {
        Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 72; text: context.Clock }
        Column {
            anchors.right: parent.right
            Repeater { model: context.Ranks; ListRow { width: 380; height: 64; Label { anchors.centerIn: parent; text: row.Score } } }
        }
        RoundButton { anchors { right: parent.right; bottom: parent.bottom; margins: 60 } width: 220; icon: "ui_skip" }
    })";

void SpheresUnderOverlay(benchmark::State& state) {
    if (!std::getenv("DISPLAY"))
        return state.SkipWithError("needs a display");
    const UiHost host({});
    Engine engine;
    RegisterEngineComponents(engine.Components());
    InstantiateJson(R"({"tag": "MainCamera", "position": [0, 0, -26], "components": [{"type": "Camera"}]})", "camera");
    const Template ball = Template::Define(
        "Ball",
        R"({"scale": 0.8, "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": "S001_skin"}]})");
    std::vector<SceneObject*> balls;
    for (int i = 0; i < kColumns * kRows; ++i)
        balls.push_back(
            &Instantiate(ball, Vec3(i % kColumns - kColumns / 2 + 0.5f, i / kColumns - kRows / 2 + 0.5f, 0)));

    const auto overlay = std::make_shared<Overlay>();
    overlay->Ranks.Resize(8);
    Layout::Define("Overlay", kOverlay);
    SceneObject::Create("Overlay", &SceneObject::Create("Canvas").Add<Canvas>().Object())
        .Add<Layout>([&](Layout& layout) {
            layout.Source = "Overlay";
            layout.Context = overlay;
        });

    const auto frame = [&] {
        overlay->Clock = overlay->Clock + 1;
        for (Rank& rank : overlay->Ranks)
            rank.Score = rank.Score + 7;
        for (SceneObject* each : balls)
            each->SetLocalPosition({Vec2(each->LocalPosition()), std::sin(Time::Now())});
        engine.Step(0.02);
        UiHost::Draw();
    };
    // The window has to be on screen before it draws.
    UiHost::Resize({1280, 720});
    frame();
    for (auto _ : state)
        frame();
}
// A fixed count, because a process can open the window only once.
BENCHMARK(SpheresUnderOverlay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace
} // namespace Vyperon
