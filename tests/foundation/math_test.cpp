/*
 * Holds the vector, formula and random helpers of ExMath to numbers worked out by hand. Most tests
 * need no engine; the last one does, because it creates scene objects. The vector tests also fix
 * when a stored length is kept and when it is worked out again.
 */
#include "engine/core/json.h"
#include "foundation/math/exmath_engine.h"
#include "foundation/math/formula.h"
#include "foundation/math/vector_extension.h"
#include "tests/support/engine_test.h"

namespace Vyperon::ExMath {
namespace {

using Coordinate::Vector2;
using Coordinate::Vector3;

TEST(ExMathVectors, CacheTheirLengthUntilWritten) {
    Vector3 vector(3, 4, 0);
    EXPECT_EQ(vector.magnitude(), 5);
    EXPECT_FALSE(vector.IsNormalized());
    vector = vector.normalized();
    EXPECT_TRUE(vector.IsNormalized());
    EXPECT_EQ(vector.ToString(), "(0.6, 0.8, 0.0)");
    // Leaves (0, 0.8, 0), so a length of 0.8 shows that the stored 1 was dropped.
    vector.SetX(0);
    EXPECT_FALSE(vector.IsNormalized());
    EXPECT_FLOAT_EQ(vector.magnitude(), 0.8f);

    // The components would give 3, but _isChanged is false, so the received length of 7 is
    // believed.
    const auto received = FromJson<Vector3>(R"({"_x": 3, "_magnitude": 7, "_isChanged": false})");
    EXPECT_EQ(received.magnitude(), 7);
}

TEST(ExMathVectors, CountAsNormalizedAtTheirOwnLengths) {
    const Vector2 unit(0, 1);
    const Vector3 zero(0, 0, 0);
    EXPECT_EQ(unit.magnitude(), 1);
    EXPECT_EQ(zero.normalized().sqrMagnitude(), 0);
    EXPECT_TRUE(unit.IsNormalized() && zero.IsNormalized());
    EXPECT_FALSE((unit * 2).IsNormalized());
    EXPECT_FALSE(Vector3::Normalize({0, 0, 2}).IsNormalized());
}

TEST(ExMathVectors, AnglesAreSignedAndNeverNaN) {
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90);
    EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::one), 0);
    // For parallel vectors rounding can push the cosine just above 1, where acos gives NaN. Many
    // values of x are tried to meet such roundings, and NaN fails EXPECT_NEAR.
    for (float x = 0.1f; x < 10; x += 0.1f)
        EXPECT_NEAR(Vector2::Angle({x, 0.7f}, Vector2(x, 0.7f) * 3), 0, 0.05);
}

TEST(ExMathFormula, ClampsAndEases) {
    // The upper bound comes before the lower one.
    EXPECT_EQ(Formula::Clamp(-1, 10, 0), 0);
    EXPECT_EQ(Formula::Clamp(11, 10, 0), 10);
    // The first half is 2 * 0.25² = 0.125, and the second mirrors it as 1 - 0.125. Past the
    // duration the result stays at 1.
    EXPECT_EQ(Formula::QuadraticInOut(0.25f, 1), 0.125f);
    EXPECT_EQ(Formula::QuadraticInOut(0.75f, 1), 0.875f);
    EXPECT_EQ(Formula::QuadraticInOut(2, 1), 1);
    // Half a second of two is t = 0.25, and 4 * 0.25³ = 0.0625.
    EXPECT_EQ(Formula::CubicInOut(0.5f, 2), 0.0625f);
    EXPECT_EQ(Formula::CubicInOut(3, 2), 1);
}

TEST(ExMathRandom, DrawsAgainAfterAZero) {
    // The 0 must be skipped, as its logarithm is infinite. Then sqrt(-2 * ln(e^-2)) = 2 and sin(2π
    // * 0.25) = 1, so the result is 10 + 3 * 2 = 16.
    const double draws[] = {0, std::exp(-2), 0.25};
    int next = 0;
    EXPECT_NEAR(Random::NextGaussian([&] { return draws[next++]; }, 10, 3), 16, 1e-9);
}

using ExMathEngine = EngineTest;

TEST_F(ExMathEngine, ConvertsListsAndWritesSingleWorldCoordinates) {
    const std::vector<Vec3> points{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(ExMath_Engine::ToEngine(ExMath_Engine::ToEngine(points)), points);

    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({1, 2, 3});
    SceneObject& child = SceneObject::Create("Child", &parent);
    // The parent's offset makes local and world coordinates differ. Y keeps the parent's 2, which
    // shows that each call leaves the other axes alone.
    VectorExtension::SetPositionZ(child, 9);
    VectorExtension::SetPositionX(child, 7);
    EXPECT_EQ(child.Position(), Vec3(7, 2, 9));
}

} // namespace
} // namespace Vyperon::ExMath
