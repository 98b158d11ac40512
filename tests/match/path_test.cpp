/*
 * Exercises the snake's path as plain geometry, with no engine or scene. Tests set a head or a
 * direction, call Update with steps of 0.02 s and then look at the body points, the velocity and
 * the stored trail.
 */
#include "match/snake/snake.h"

#include "tests/match/match_test.h"

namespace Vyperon {
namespace {

TEST(SnakePath, TheBodyLiesAlongTheTrailAndPilesUpAtItsEnd) {
    Snake snake(Vec3(0), kForward, 0, 1, 7, 0.5f);
    snake.SetHead({0, 0, 1});
    snake.SetHead({1, 0, 1});
    snake.Update(0.02f);
    // The trail is 2 long, 1 along x and 1 along z. With a spacing of 0.5, points 0 to 4 use it
    // up, and points 5 and 6 stay at its start.
    const Vec3 expected[] = {{1, 0, 1}, {0.5f, 0, 1}, {0, 0, 1}, {0, 0, 0.5f}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 7; ++i)
        EXPECT_THAT(snake.GetBodyPos()[i], IsNear(expected[i], 1e-5f)) << i;
}

TEST(SnakePath, ItTurnsNoFasterThanItsRateAndKeepsOnlyTheTrailItNeeds) {
    Snake snake(Vec3(0), kRight, 2, 1, 5, 0.25f);
    snake.SetVector(kForward);
    snake.Update(0.02f);
    // A turn rate of 1 radian per second allows 0.02 radians in one step of 0.02 s.
    EXPECT_NEAR(std::atan2(snake.Velocity().z, snake.Velocity().x), 0.02, 1e-5);
    for (int i = 0; i < 3000; ++i)
        snake.Update(0.02f);
    EXPECT_THAT(snake.Velocity(), IsNear(Vec3(0, 0, 2), 1e-5f));
    // Point 4 trails the head by 4 * 0.25 = 1. The snake has gone about 120 units by now, yet
    // under 100 trail points are kept.
    EXPECT_THAT(snake.GetBodyPos()[4], IsNear(snake.headPos() - kForward, 1e-3f));
    EXPECT_LT(snake.GetPaths().size(), 100u);
}

TEST(SnakePath, OddRequestsChangeNothingOrAreRefused) {
    Snake snake(Vec3(0), 0, 1, 2, 0); // no speed and no spacing: every distance is 0
    snake.AddBody(81);
    snake.AddBody(0);
    snake.RemoveBody(1);
    snake.Update(0.02f);
    EXPECT_THAT(snake.GetBodyPos(), testing::ElementsAre(Vec3(0), Vec3(0)));
    EXPECT_THAT([&] { snake.GetVectors(-1, 1); },
                testing::ThrowsMessage<std::logic_error>("Index must be greater than zero."));
}

} // namespace
} // namespace Vyperon
