// What reading one match tick of 20 snakes costs, against what zlib alone needs for it.
#include "engine/core/files.h"
#include "network/framework/serialize.h"

#include <benchmark/benchmark.h>

namespace Vyperon::Orvel {
namespace {

Bytes TickFrame() {
    const std::string bytes = ReadFile("tests/network/frames/tick.frame").value();
    return {bytes.begin(), bytes.end()};
}

void FrameInflate(benchmark::State& state) {
    const Bytes frame = TickFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(Serialize::Decompress(frame));
}
BENCHMARK(FrameInflate)->Unit(benchmark::kMicrosecond);

void FrameDecode(benchmark::State& state) {
    const Bytes frame = TickFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(Serialize::FromFrame(frame));
}
BENCHMARK(FrameDecode)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vyperon::Orvel
