/*
 * Checks rounding, damped motion and 2D transforms against values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace Velloran {
namespace {

TEST(Math, RoundsHalvesToEvenAndSurvivesWildValues) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},          {2.5, 2},           {-2.5, -2},
                                            {28.8, 29}, {1e20, INT32_MAX}, {-1e20, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Math, SmoothDampArrivesWithoutOvershootOrSpeeding) {
    constexpr float FrameTime = 0.02f;
    constexpr float MaxSpeed = 200;
    float position = 0;
    float velocity = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // The velocity is carried from call to call, so one variable must serve the whole motion.
        // At most 200 * 0.02 = 4 units are allowed per frame.
        const float next = SmoothDamp(position, 100, velocity, 0.1f, MaxSpeed, FrameTime);
        EXPECT_LE(next, 100);
        EXPECT_LE(next - position, MaxSpeed * FrameTime);
        position = next;
    }
    EXPECT_NEAR(position, 100, 0.01);
    // A frame of no length must leave the position alone instead of dividing by zero.
    EXPECT_EQ(SmoothDamp(5, 9, velocity, 0.1f, Infinity, 0), 5);
}

TEST(Math, AffineScalesRotatesTranslatesAndInverts) {
    const Affine transform = Affine::From({10, 20}, 90, {2, 3});
    // Scaling gives (2, 3), the quarter turn (-3, 2) and the move (7, 22).
    const Vec2 moved = transform.Apply(Vec2(1, 1));
    EXPECT_NEAR(moved.x, 7, 1e-5);
    EXPECT_NEAR(moved.y, 22, 1e-5);
    EXPECT_NEAR(glm::distance(transform.Inverse().Apply(moved), Vec2(1, 1)), 0, 1e-5);
}

}  // namespace
}  // namespace Velloran
