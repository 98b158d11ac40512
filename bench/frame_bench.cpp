// These open a window, so they need a display.
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/ui/data_context.h"
#include "engine/ui/ui_host.h"
#include "engine/ui/widget.h"
#include "render/baking/bakers.h"
#include "tests/support/match_rig.h"
#include "ui/framework/scene_managers.h"
#include "ui/shops/hero_shop_self.h"

#include <benchmark/benchmark.h>

namespace Vyperon {
namespace {

constexpr const char* kOverlay = R"(import QtQuick
Item {
    Heading { text: context.Frame; size: Theme.huge; anchors.horizontalCenter: parent.horizontalCenter }
    Plate {
        width: 420; height: 330; anchors.right: parent.right
        Column {
            x: 40; y: 30
            Repeater { model: 5; Label { text: "Snake " + index + ": " + (context.Frame + index) } }
        }
    }
})";

struct OverlayContext : DataContext {
    Property<int> Frame{this, "Frame"};
};

// A program has one window, which all benchmarks share.
void OpenWindow() {
    static const auto* const host = new UiHost({});
    benchmark::DoNotOptimize(host);
}

// 1,400 moving spheres, all in view, under a layout whose texts change every frame.
void SphereFrame(benchmark::State& state) {
    OpenWindow();
    Engine engine;
    SetUpGame(engine);
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 0, -28});
    camera.Add<Camera>();

    SceneObject& swarm = SceneObject::Create("Swarm");
    for (int i = 0; i < 1400; ++i) {
        SceneObject& sphere = SceneObject::Create("Sphere", &swarm);
        sphere.SetLocalPosition({i % 50 - 24.5f, i / 50 - 13.5f, 0});
        auto& renderer = sphere.Add<MeshRenderer>();
        renderer.mesh = Mesh::Get("Sphere");
        renderer.material = Material::Get("Prop");
    }
    const auto context = std::make_shared<OverlayContext>();
    Layout::Define("BenchOverlay", kOverlay);
    SceneObject::Create("Overlay", &SceneObject::Create("Canvas").Add<Canvas>().Object())
        .Add<Layout>([&](Layout& layout) {
            layout.Source = "BenchOverlay";
            layout.Context = context;
        });

    const auto drawFrame = [&] {
        context->Frame = context->Frame + 1;
        swarm.SetLocalPosition({std::sin(Time::Now()), 0, 0});
        engine.Step(Time::kPhysicsStepSeconds);
        UiHost::Draw();
    };
    drawFrame(); // compiles the shaders
    for (auto _ : state)
        drawFrame();
}
BENCHMARK(SphereFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

// One 20 ms step of the real match scene with its windows, by the number of snakes: packets, logic and physics.
void Match(benchmark::State& state, bool draws) {
    OpenWindow();
    Engine engine;
    CrowdedMatch match(engine, static_cast<int>(state.range(0)), "GamePlay_H_M201", true);
    UiHost::Draw();
    for (auto _ : state) {
        match.Feed();
        engine.Step(Time::kPhysicsStepSeconds);
        if (draws)
            UiHost::Draw();
    }
}

void MatchStep(benchmark::State& state) {
    Match(state, false);
}
BENCHMARK(MatchStep)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2000);

void MatchFrame(benchmark::State& state) {
    Match(state, true);
}
BENCHMARK(MatchFrame)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

// A frame of the hero room, with every hero owned: the preview turns all the time and the carousel slides from each
// hero to the next, which shows a new hero on the stage every half second.
void HeroShopFrame(benchmark::State& state) {
    OpenWindow();
    Engine engine;
    MatchRig rig(engine);
    AccountSkin& skins = Account::mAccount->Snake.Skin;
    for (const SnakeRow& row : UserServer::Table.Snake.GetAllRows()) {
        if (!row.IsActive)
            continue;
        skins.IDs.push_back(row.ID);
        skins.AlreadyEquipedIDs.push_back(row.ID);
        skins.SnakeData.push_back({.TypeID = row.Type, .DefaultSkinID = row.ID, .Lv = 1});
    }
    skins.EquipID = "S001";
    Scenes::Load("Scene_HeroShop");
    engine.Run(3);
    HeroShop_Self& room = UIWorld::UITheme_HeroShopScene()->HeroShop_Self();
    int hero = 0;
    const auto drawFrame = [&] {
        if (!room.SkinIconLock_Hero().IsSliding())
            room.ChooseHero(room.ItemHero[hero = (hero + 1) % room.ItemHero.Count()]);
        room.Preview().UseRotate(90);
        engine.Step(Time::kPhysicsStepSeconds);
        UiHost::Draw();
    };
    drawFrame();
    for (auto _ : state)
        drawFrame();
}
BENCHMARK(HeroShopFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

// A frame of 10,000 cubes of four materials, all in view, as they stand (0) and merged by the mild baker (1). The
// counters give the bake's time and the draw calls.
void BakedCubesFrame(benchmark::State& state) {
    OpenWindow();
    Engine engine;
    SetUpGame(engine);
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 60, -40});
    camera.SetEulerAngles({55, 0, 0});
    camera.Add<Camera>();
    SceneObject::Create("Sun").Add<Light>();

    SceneObject& blocks = SceneObject::Create("Blocks");
    const std::shared_ptr<Mesh> cube = Mesh::Get("Cube");
    std::vector<std::shared_ptr<Material>> materials;
    for (const char* name : {"BakeBrick", "BakeMoss", "BakeSlate", "BakeBlock"})
        materials.push_back(Material::Get(name));
    for (int i = 0; i < 10'000; ++i) {
        SceneObject& block = SceneObject::Create("Cube", &blocks);
        block.SetLocalPosition({(i % 100 - 49.5f) * 0.6f, 0, (i / 100 - 49.5f) * 0.6f});
        block.SetLocalScale(Vec3(0.4f));
        block.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = cube;
            renderer.material = materials[static_cast<std::size_t>(i * 7 % 4)];
        });
    }
    auto& baker = blocks.Add<BAT_MildBaker>([](BAT_MildBaker& mild) { mild.m_autoBake = false; });
    engine.Step(Time::kPhysicsStepSeconds);
    if (state.range(0) == 1) {
        const auto start = std::chrono::steady_clock::now();
        baker.StartBake();
        state.counters["bake_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const auto drawFrame = [&] {
        engine.Step(Time::kPhysicsStepSeconds);
        UiHost::Draw();
    };
    drawFrame();
    state.counters["draw_calls"] = static_cast<double>(Picture::Current().Gather(*Camera::Main()).batches.size());
    for (auto _ : state)
        drawFrame();
}
BENCHMARK(BakedCubesFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

} // namespace
} // namespace Vyperon
