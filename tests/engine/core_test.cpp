/*
 * Checks the engine's basic parts: events, JSON, rotations and curves, preferences, memory and
 * settings. Tests that need files work in a temporary directory, and in the preferences test an
 * engine's lifetime stands for one run of the program. Many inputs sit right at a limit, such as
 * rounding ties, leap days, size caps and cut-off files.
 */
#include "engine/core/big_int.h"
#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/device/idle_memory.h"
#include "engine/device/preferences.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "tests/support/engine_test.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>

#include <unistd.h>

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Event, RaisesOnASnapshotAndSkipsOwnersThatAreGone) {
    Event<int> event;
    Listener twice, late;
    auto doomed = std::make_unique<Listener>();
    const Handle<Listener> handle = doomed.get();
    // This runs first and upsets the rest of the first raise. Both calls to twice still come,
    // because the list was fixed at the start; doomed is skipped, and the new entry for late has
    // to wait. The second raise reaches twice once and late once. The lambda also removes itself
    // while running, and its captures must last until it returns.
    event.Add(&late, [&](int) {
        doomed.reset();
        event.Remove(&twice, &Listener::Hear);
        event.RemoveAll(&late);
        event.Add(&late, &Listener::Hear);
    });
    event.Add(&twice, &Listener::Hear);
    event.Add(&twice, &Listener::Hear);
    event.Add(doomed.get(), [](int) { ADD_FAILURE(); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(twice.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(late.heard, ElementsAre(2));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hear(0), EmptyHandleError);
}

// Plum follows Pear and so is 8. As a field, a value is read by name and written as a number; as a
// map key it stays a name.
VY_ENUM(Fruit, int, Apple, Pear = 7, Plum);

struct Basket {
    std::string Name = "unnamed";
    // A missing field keeps the 3, while an explicit null clears it.
    std::optional<int> Weight = 3;
    BigInt Seeds;
    Fruit Best{};
    OrderedMap<Fruit, float> Prices;
    std::vector<DateTime> Picked;
    VY_FIELDS(Name, Weight, Seeds, Best, Prices, Picked)
};

TEST(Json, KeepsOrderNullsLongNumbersAndDateKinds) {
    // Fixes the local zone: 08:00 at +08:00 is midnight UTC, which is 19:00 on the day before at
    // -05:00. A time in UTC or with no zone keeps its kind.
    DateTime::SetLocalOffset(TimeSpan::FromHours(-5));
    const auto basket = FromJson<Basket>(R"({"Unknown": 1, "Weight": null, "Seeds": 123456789012345678901234567890,
        "Best": "Plum", "Prices": {"Pear": 0.1, "Apple": 2},
        "Picked": ["0001-01-01T00:00:00", "2024-02-29T23:59:59.5Z", "2024-03-01T08:00:00+08:00"]})");
    EXPECT_EQ(ToJson(basket), R"({"Name":"unnamed","Weight":null,"Seeds":"123456789012345678901234567890","Best":8,)"
                              R"("Prices":{"Pear":0.1,"Apple":2.0},"Picked":["0001-01-01T00:00:00",)"
                              R"("2024-02-29T23:59:59.5Z","2024-02-29T19:00:00-05:00"]})");
    EXPECT_EQ(FromJson<Basket>("{}").Weight, 3);
    // The dividend ends in 895 and the quotient is cut toward zero; rounding down would end in
    // 679.
    EXPECT_EQ((basket.Seeds * -10 + 5) / 1000, *BigInt::Parse("-1234567890123456789012345678"));
    EXPECT_EQ(TimeSpan::Parse("1.02:03:04.5")->TotalSeconds(), 93784.5);
    DateTime::SetLocalOffset(std::nullopt);
}

// {"a0": 0, "a1": 1, ...}, with `extra` members after them.
std::string WideObject(int keys, std::string_view extra = "") {
    std::string text = "{";
    for (int key = 0; key < keys; ++key)
        text += fmt::format("\"a{}\": {}, ", key, key);
    return text.append(extra).append(R"("Name": "wide"})");
}

TEST(Json, ReadsAWideObjectOnceForEachKeyAndInItsOrder) {
    // With 4095 keys the text holds 4098 members but only 4096 different ones, just at the limit:
    // repeats don't count. A repeated key keeps its first place and takes its last value.
    for (const int keys : {3, 4'095}) {
        const Json json = ParseJson(WideObject(keys, R"("a1": "again", "a0": null, )"));
        ASSERT_EQ(json.size(), static_cast<std::size_t>(keys) + 1) << keys;
        EXPECT_EQ(std::next(json.begin()).key(), "a1");
        EXPECT_EQ(std::prev(json.end()).key(), "Name");
        EXPECT_EQ(DumpJson(json["a1"]), R"("again")");
        EXPECT_TRUE(json["a0"].is_null());
        EXPECT_EQ(json[fmt::format("a{}", keys - 1)], keys - 1);
    }
}

TEST(Json, NamesThePlaceOfEveryError) {
    // Strict reading turns the misspelt Wieght into an error. 3000000000 is whole but beyond an
    // int, 2023 has no 29 February, and 4096 keys plus Name are one over the limit. The 100,000
    // open brackets have to be refused for their depth, not for their missing ends.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Name": )", "basket.json: not valid JSON"},
        {R"({"Wieght": 1})", "basket.json: Wieght: unknown field"},
        {R"({"Weight": 3000000000})", "Weight: expected a whole number"},
        {R"({"Weight": 1.5})", "Weight: expected a whole number"},
        {R"({"Seeds": "12x"})", "Seeds: expected a whole number"},
        {R"({"Picked": ["2024-01-01", "2023-02-29"]})", "Picked[1]: expected a date"},
        {std::string(100'000, '['), "nested too deeply"},
        {R"({"Picked": )" + std::string(256, '[') + std::string(256, ']') + "}", "nested too deeply"},
        {WideObject(4'096), "basket.json: a JSON object has more than 4096 members"},
        {WideObject(85'000), "a JSON object has more than 4096 members"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { FromJson<Basket>(bad.first, {.strict = true, .source = "basket.json"}); },
                    ThrowsMessage<JsonError>(HasSubstr(bad.second)));
}

TEST(Math, TurnsClockwiseAndReadsAnglesBackWithinOneTurn) {
    const auto isNear = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-2f; };
    EXPECT_PRED2(isNear, Math::Euler(0, 90, 0) * kForward, kRight);
    EXPECT_PRED2(isNear, Math::Euler(90, 0, 0) * kForward, -kUp);
    EXPECT_PRED2(isNear, Math::EulerAngles(Math::Euler(-20, -90, 30)), Vec3(340, 270, 30));
    // Looking straight down, yaw and roll turn about the same axis, so the whole turn is read back
    // as yaw.
    EXPECT_PRED2(isNear, Math::EulerAngles(Math::Euler(90, 40, 0)), Vec3(90, 40, 0));
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp})
        EXPECT_PRED2(isNear, Math::LookRotation(direction) * kForward, glm::normalize(direction));
    EXPECT_EQ(Math::LookRotation(Vec3(0)), Quat());
    EXPECT_NEAR(Math::EulerAngles(Math::Lerp(Math::Euler(0, 350, 0), Math::Euler(0, 30, 0), 0.5f)).y, 10, 1e-2);
    // The short way from 350 to 30 is 40 degrees, so halfway is 370. Unlike the reading above, it
    // isn't wrapped to 10.
    EXPECT_EQ(Math::LerpAngle(350, 30, 0.5f), 370);
}

TEST(Math, SmoothsRoundsAndFollowsCurves) {
    float value = 0, velocity = 0;
    // Two seconds in all, ten times the smoothing time. The velocity is carried from call to call,
    // and no step may overshoot or turn back.
    for (int frame = 0; frame < 100; ++frame) {
        const float next = Math::SmoothDamp(value, 10.0f, velocity, 0.2f, 0.02f);
        ASSERT_TRUE(next >= value && next <= 10);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(3.5), 4);
    // The third number is the slope into a key, the fourth the slope out of it. Halfway gives 0.5
    // - 2/8 = 0.25.
    EXPECT_FLOAT_EQ(FromJson<Curve>("[[0, 0, 0, 0], [1, 1, 2, 0]]").Evaluate(0.5f), 0.25f);
    EXPECT_GT(FromJson<Curve>("[[0, 0, 0, 8], [1, 1]]").Evaluate(0.5f), 1);
    EXPECT_EQ(Color::ParseHtml("#F80")->ToHtml(), "#FF8800");
    EXPECT_FALSE(Color::ParseHtml("#FF88G0"));
}

TEST(Device, KeepsPreferencesAndItsIdAcrossRunsAndSurvivesADamagedFile) {
    const TemporaryDirectory data;
    const auto file = data.Path() / "preferences.json";
    std::string id;
    {
        Engine engine({data.Path()});
        Preferences::SetFloat("Volume", -3);
        id = Device::Current().UniqueId();
    }
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    {
        Engine engine({data.Path()});
        EXPECT_EQ(Preferences::GetFloat("Volume"), -3);
        // The value was stored as a float and isn't converted, so the integer read falls back to
        // 9.
        EXPECT_EQ(Preferences::GetInt("Volume", 9), 9);
        Preferences::DeleteAll();
    }
    // JSON cut off after the colon: the next run starts without preferences, keeps the bytes aside
    // and still knows its id.
    WriteFileAtomically(file, "{\"Volume\": ");
    Engine engine({data.Path()});
    EXPECT_FALSE(Preferences::Has("Volume"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"Volume\": ");
    EXPECT_EQ(Device::Current().UniqueId(), id);
}

// A heap's worth of small blocks freed below one that stays: the allocator keeps their pages, the engine gives them
// back.
TEST(Device, GivesFreedMemoryBackToTheSystemWithinASecond) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address checker's own allocator holds freed blocks in quarantine";
#endif
    constexpr std::size_t kBlocks = 16'384, kBlockBytes = 4096;
    const auto residentMiB = [] {
        std::size_t pages = 0, residentPages = 0;
        std::ifstream("/proc/self/statm") >> pages >> residentPages;
        return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) >> 20;
    };
    Engine engine;
    Engine::Service<IdleMemoryReturn>();
    engine.Run(IdleMemoryReturn::kLookSeconds * 2);
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    // Writing to the blocks makes their pages resident; memory merely reserved wouldn't show in
    // the count.
    for (auto& block : blocks)
        std::memset((block = std::make_unique<char[]>(kBlockBytes)).get(), 1, kBlockBytes);
    const auto staying = std::make_unique<char[]>(kBlockBytes);
    const std::size_t used = residentMiB();
    blocks.clear();

    engine.Run(IdleMemoryReturn::kLookSeconds * 2);
    // 16384 blocks of 4 KiB are 64 MiB, and more than half of that has to come back.
    EXPECT_LT(residentMiB(), used - kBlocks * kBlockBytes / 2 / (1 << 20));
}

TEST(Settings, SayWhatIsWrong) {
    const TemporaryDirectory data;
    const auto load = [&] { Settings::Load(data.Path()); };
    EXPECT_THAT(load, ThrowsMessage<SettingsError>(HasSubstr("settings.json is missing")));
    WriteFileAtomically(Settings::PathIn(data.Path()), R"({"UserKey": "a", "GMKey": "b"})");
    EXPECT_THAT(load, ThrowsMessage<SettingsError>(HasSubstr("\"ConnectionKey\" is missing")));
    WriteFileAtomically(Settings::PathIn(data.Path()), R"({"Platform": "Linux"})");
    EXPECT_THAT(load, ThrowsMessage<SettingsError>(HasSubstr("Platform: expected a whole number")));
}

} // namespace
} // namespace Vyperon
