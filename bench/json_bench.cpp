// What reading JSON costs: an object of many keys, as a hostile peer sends it, and a table as large as an honest
// answer may be. The user server's figure is how long an honest request waits while another floods it with such
// objects.
#include "engine/core/json.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "local_servers/servers.h"
#include "userserver/commands/string_encrypt.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Vyperon {
namespace {

// Keys of three letters, so that 85,000 of them fit in a request to the user server.
std::string WideObject(std::int64_t keys) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text = "{";
    for (std::int64_t key = 0; key < keys; ++key)
        text += fmt::format("{}\"{}{}{}\":0", key ? "," : "", kLetters[key % 62], kLetters[key / 62 % 62],
                            kLetters[key / 62 / 62 % 62]);
    return text + "}";
}

// About 1 MiB: rows of 36 members, as wide as the widest table's.
std::string TableRows() {
    std::string text = "[";
    for (int row = 0; row < 2'000; ++row) {
        text += row ? ",{" : "{";
        for (int column = 0; column < 36; ++column)
            text += fmt::format("{}\"Column{}\":\"S{:03}\"", column ? "," : "", column, row % 1000);
        text += "}";
    }
    return text + "]";
}

// A refused document counts as read.
void Parse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ParseJson(text));
        } catch (const JsonError&) {
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void JsonWideObject(benchmark::State& state) {
    Parse(state, WideObject(state.range(0)));
}
BENCHMARK(JsonWideObject)->Arg(4'096)->Arg(85'000)->Unit(benchmark::kMillisecond);

// The widest objects that may be read, as many as fit in a request: 86,000 keys in all.
std::string WideObjects() {
    std::string text = "[";
    for (int object = 0; object < 21; ++object)
        text += (object ? "," : "") + WideObject(4'096);
    return text + "]";
}

void JsonWideObjects(benchmark::State& state) {
    Parse(state, WideObjects());
}
BENCHMARK(JsonWideObjects)->Unit(benchmark::kMillisecond);

// For comparison: the library's own reading, which searches an object's members for each key that it adds.
void JsonWideObjectsByTheLibrary(benchmark::State& state) {
    const std::string text = WideObjects();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(JsonWideObjectsByTheLibrary)->Unit(benchmark::kMillisecond);

void JsonTableRows(benchmark::State& state) {
    Parse(state, TableRows());
}
BENCHMARK(JsonTableRows)->Unit(benchmark::kMillisecond);

void UserServerWaitDuringHostileRequests(benchmark::State& state) {
    const auto directory = std::filesystem::temp_directory_path() / ("vyperon-bench-" + Random::SecureHex(12));
    std::filesystem::create_directory(directory);
    {
        LocalServers::Servers servers({.dataDirectory = directory});
        const std::string address = fmt::format("http://127.0.0.1:{}/", servers.Web().UserPort());
        const std::string hostile = StringEncrypt::Encrypt(WideObject(85'000), servers.ClientSettings().UserKey);
        std::atomic<bool> isDone = false;
        const std::jthread flood([&] {
            while (!isDone)
                Http::Send({.url = address + "QueryResource",
                            .body = hostile,
                            .headers = {{"Content-Type", "application/json"}},
                            .timeoutSeconds = 120});
        });
        // Under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        double longest = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            if (const Http::Response reply = Http::Send({.url = address + "QueryStatus", .timeoutSeconds = 120});
                !reply.Ok())
                state.SkipWithError(reply.error.c_str());
            longest =
                std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["longest_ms"] = longest * 1000;
        isDone = true;
    }
    std::filesystem::remove_all(directory);
}
// Each honest request may wait seconds for the accounts, so the count is fixed.
BENCHMARK(UserServerWaitDuringHostileRequests)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Vyperon
