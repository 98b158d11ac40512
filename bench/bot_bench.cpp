#include "tests/bots/bot_rig.h"

#include "engine/math/random.h"

#include <benchmark/benchmark.h>

namespace Vyperon::Bots {
namespace {

// One frame of the shipped brain, with a fresh packet to apply, among 20 circling snakes of 80 segments and 600
// pellets.
void BotFrame(benchmark::State& state) {
    BotRig rig;
    rig.Start(ShippedBrainPath());
    Random::Seed(1);
    for (std::uint32_t id = 0; id < 600; ++id) {
        const Vec2 place = Random::InsideUnitCircle() * 30.0f;
        rig.AddItem(id, ItemType::SmallFood, place.x, place.y);
    }

    std::vector<VyperPacket::GamerPacket> gamers(20);
    float travelled = 0;
    const auto tick = [&] {
        travelled += 0.075f;
        for (int slot = 0; slot < 20; ++slot) {
            const float radius = 5.0f + static_cast<float>(slot), angle = travelled / radius;
            gamers[slot] = BotRig::Gamer(slot, radius * std::cos(angle), radius * std::sin(angle), 80);
        }
        rig.Tick(gamers);
    };
    // Until the bodies have their full length.
    for (int i = 0; i < 400; ++i)
        tick();
    for (auto _ : state)
        tick();
}
BENCHMARK(BotFrame)->Unit(benchmark::kMillisecond)->Iterations(4000);

} // namespace
} // namespace Vyperon::Bots
