/*
 * Tests helpers that set up looping pulses on tween components, and one that switches a material
 * between render modes. A loop helper fills in the start value, end value, duration, style and
 * delay of a tween, and the engine then plays it; most tests read those fields directly, and two
 * let time pass and read the values. The last test loads a scene that uses the pulses on a row of
 * balls.
 */
#include "app/component_types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/widget_tweens.h"
#include "render/own_tweens.h"
#include "render/tween_loop_util.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

struct TweenLoopUtilTest : EngineTest {
    TweenLoopUtilTest() { RegisterComponentTypes(engine.Components()); }
};

TEST_F(TweenLoopUtilTest, AColourPulsesToItsEndAndBackEachPeriod) {
    SceneObject& ball = SceneObject::Create("Ball");
    ball.Add<MeshRenderer>([](MeshRenderer& r) {
        r.mesh = Mesh::Get("Sphere");
        r.material = std::make_shared<Material>(Shader::Get("Toy"));
    });
    auto& tween = ball.Add<TweenRendererColor>();
    tween.SetValue({1, 0, 0, 1});
    // The period of 2 seconds covers the way there and back, so blue peaks at 1 and 3 seconds and
    // is gone again at 2 and 4.
    TweenLoopUtil::LoopTweenColor(tween, Color(0, 0, 1, 1), 2);
    EXPECT_EQ(tween.from, Color(1, 0, 0, 1)) << "from the present colour";
    EXPECT_FALSE(tween.ignoreTimeScale);
    for (const auto& [at, blue] : std::vector<std::pair<double, float>>{{1, 1}, {2, 0}, {3, 1}, {4, 0}}) {
        // Running up to an absolute time keeps small overshoots from adding up. It relies on the
        // loop being set before the engine first runs in this test.
        engine.Run(at - Time::Now());
        EXPECT_NEAR(tween.Value().b, blue, 0.05) << at;
    }
}

TEST_F(TweenLoopUtilTest, AStaggerWrapsTheDelayWithinThePeriod) {
    // Only the stagger wraps at the period of 1, and the base is added afterwards. Index 4 gives 4
    // x 0.3 = 1.2, which wraps to 0.2, or 0.7 with a base of 0.5, while index 3 with that base
    // stays at 1.4, beyond the period.
    const std::vector<std::pair<float, std::vector<float>>> cases{{0, {0, 0.3f, 0.6f, 0.9f, 0.2f}},
                                                                  {0.5f, {0.5f, 0.8f, 1.1f, 1.4f, 0.7f}}};
    for (const auto& [base, delays] : cases)
        for (int index = 0; index < 5; ++index) {
            SceneObject& object = SceneObject::Create("Object");
            auto& tween = object.Add<TweenPosition>();
            TweenLoopUtil::LoopTweenVector(tween, Vec3(1), 1, base, 0.3f, index);
            EXPECT_NEAR(tween.delay, delays[index], 1e-5f) << base << " " << index;
        }
}

TEST_F(TweenLoopUtilTest, StartValuesComeFromTheTweenKindOrStayItsOwn) {
    SceneObject& object = SceneObject::Create("Object");
    // A negative angle, so that the start value read back as 270 shows which range is used. An end
    // value has to be chosen with that range in mind, or the turn goes the long way.
    object.SetLocalEulerAngles({0, -90, 0});
    object.SetLocalScale(Vec3(2));
    auto& rotation = object.Add<TweenRotation>();
    TweenLoopUtil::LoopTweenVector(rotation, Vec3(0, 10, 0), 1);
    EXPECT_NEAR(rotation.from.y, 270, 1e-3f) << "Euler angles in 0 to 360";
    auto& scale = object.Add<TweenScale>();
    TweenLoopUtil::LoopTweenVector(scale, Vec3(3), 1, TweenLoopUtil::PulseCurve());
    EXPECT_EQ(scale.from, Vec3(2));

    // A colour tween given vectors still loops, with its own colours.
    auto& colour = object.Add<TweenRendererColor>();
    // Black and white differ from both vectors passed below, so a vector taken over by mistake
    // would show.
    colour.from = kBlack, colour.to = kWhite;
    TweenLoopUtil::LoopTweenVector(colour, Vec3(0), Vec3(1), 0.5f);
    EXPECT_EQ(colour.from, kBlack);
    EXPECT_EQ(colour.to, kWhite);
    EXPECT_EQ(colour.style, TweenComponent::Style::Loop);
    EXPECT_EQ(colour.duration, 0.5f);
    // A duration of zero is refused with an exception, since a loop needs a period.
    EXPECT_THROW(TweenLoopUtil::LoopTweenColor(colour, kWhite, 0), std::invalid_argument);
}

// One material goes through all the modes in turn, so each step also checks that the keywords,
// blending and depth settings of the mode before it were cleared.
TEST_F(TweenLoopUtilTest, RenderModesSetBlendingKeywordsAndQueue) {
    Material material(Shader::Get("Standard"));
    TweenLoopUtil::SetShandardShaderMaterial(material, 1, 0);
    EXPECT_EQ(material.Queue(), 2450);
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_FALSE(material.IsBlended());
    EXPECT_TRUE(material.WritesDepth());

    TweenLoopUtil::SetShandardShaderMaterial(material, 2, 0);
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(material.GetInt("_ZWrite"), 0);
    EXPECT_FALSE(material.WritesDepth());
    EXPECT_TRUE(material.IsBlended());
    EXPECT_EQ(material.BlendFactors(), std::pair(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha));
    EXPECT_EQ(material.Queue(), 3000);

    // This blended mode is given 1 as its last argument and writes depth, where mode 2 was given 0
    // and did not. Modes 0 and 1 write depth even with 0.
    TweenLoopUtil::SetShandardShaderMaterial(material, 3, 1);
    EXPECT_EQ(material.BlendFactors(), std::pair(BlendFactor::One, BlendFactor::OneMinusSrcAlpha));
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_TRUE(material.WritesDepth());

    // A copy by value, to show that the unknown mode 4 leaves the material as mode 3 set it.
    const Material before = material;
    TweenLoopUtil::SetShandardShaderMaterial(material, 4, 0);
    EXPECT_EQ(material.GetFloat("_Mode"), before.GetFloat("_Mode"));
    EXPECT_EQ(material.Queue(), before.Queue());

    TweenLoopUtil::SetShandardShaderMaterial(material, 0, 0);
    // Mode 0 has no queue number of its own and goes back to the shader's.
    EXPECT_EQ(material.Queue(), material.GetShader().queue);
    EXPECT_FALSE(material.IsBlended());
    EXPECT_TRUE(material.WritesDepth());
}

TEST_F(TweenLoopUtilTest, APulseRowWaves) {
    Scenes::Load("Scene_PulseRow");
    engine.Run(0.5);
    // From white towards blue: red falls. Each ball is 0.2 s behind the one before it, so the first are further on.
    std::vector<float> reds;
    for (int i = 0; i < 5; ++i)
        reds.push_back(Scenes::Find("Row/Ball" + std::to_string(i))->Get<TweenRendererColor>()->Value().r);
    // Equal values are allowed: with delays of 0.6 and 0.8 seconds, the last two balls have not
    // yet begun to change after 0.5 seconds.
    for (int i = 0; i + 1 < 5; ++i)
        EXPECT_LE(reds[i], reds[i + 1]) << i;
    // The loop above would also pass if no ball had changed at all, so this asks for a clear
    // difference between the first and the last.
    EXPECT_LT(reds[0], reds[4] - 0.2f);
    EXPECT_GT(Scenes::Find("Row/Ball0")->LocalScale().x, 0.75f) << "the size pulses too";
}

} // namespace
} // namespace Vyperon
