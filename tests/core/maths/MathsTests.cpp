/*
 * Checks the numeric building blocks at their edges: rounding and wrapping, damping, rotations,
 * ray hits, colours and exact decimals. Rotations and ray hits are compared with results that can
 * be worked out by hand.
 */
#include "core/Exception.h"
#include "core/maths/Decimal.h"
#include "core/maths/Geometry.h"
#include "core/maths/Maths.h"

#include <gmock/gmock.h>

namespace {

MATCHER_P3(IsNear, x, y, z, "") {
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3f;
}

} // namespace

TEST(Maths, RoundsHalvesToEvenAndSurvivesAnyInput) {
    // A half goes to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. NaN becomes 0 and values
    // out of range stop at the limits of int, where a plain cast would be undefined.
    const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2}, {-2.5, -2}, {NAN, 0}, {INFINITY, INT_MAX},
                                            {-1e20, INT_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(Maths::RoundToInt(value), rounded) << value;
    // Wraps into 0 to 4, so -1 becomes 3. Below, 5 runs up to 4 and one back to 3, and the short
    // way from 350 to 10 degrees crosses zero.
    EXPECT_EQ(Maths::Repeat(-1, 4), 3);
    EXPECT_EQ(Maths::PingPong(5, 4), 3);
    EXPECT_EQ(Maths::DeltaAngle(350, 10), 20);
}

TEST(Maths, SmoothDampArrivesWithoutOvershooting) {
    float position = 0;
    // At 60 frames a second this speed alone covers more than 8 of the 10 units in one frame, so
    // only a clamp at the target keeps the position from passing it.
    float velocity = 500;
    for (int frame = 0; frame < 120; ++frame) {
        position = Maths::SmoothDamp(position, 10, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Maths, RotationsFollowTheWorldAxes) {
    EXPECT_THAT(Maths::Euler(0, 90, 0) * ForwardAxis, IsNear(1, 0, 0));
    // The turn about Z leaves the forward axis alone, the 30 degrees about X tip it down by sin 30
    // = 0.5, and the 90 about Y swing the remaining cos 30 = 0.866 onto X.
    EXPECT_THAT(Maths::Euler(30, 90, 45) * ForwardAxis, IsNear(0.866, -0.5, 0));
    EXPECT_THAT(Maths::EulerAngles(Maths::Euler(-30, 200, 45)), IsNear(330, 200, 45));
    // Looking straight down, yaw and roll turn about the same line; the whole turn is reported as
    // yaw.
    EXPECT_THAT(Maths::EulerAngles(Maths::Euler(90, 40, 0)), IsNear(90, 40, 0));
    EXPECT_THAT(Maths::EulerAngles(Maths::LookRotation({-1, -1, 0})), IsNear(45, 270, 0));
    EXPECT_THAT(Maths::LookRotation(UpAxis) * ForwardAxis, IsNear(0, 1, 0));
}

TEST(Geometry, RaysMeetBoxesAndPlanes) {
    // Centre and full size: the box spans -1 to 1 in X and 4 to 6 in Z. A ray along its very edge
    // at X = 1 hits, one from inside hits at distance 0, and one pointing away misses.
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    EXPECT_EQ(box.Raycast({{1, 0, 0}, ForwardAxis}), 4);
    EXPECT_EQ(box.Raycast({{0, 0, 5}, UpAxis}), 0);
    EXPECT_FALSE(box.Raycast({{1.1f, 0, 0}, ForwardAxis}));
    EXPECT_FALSE(box.Raycast({{}, -ForwardAxis}));
    EXPECT_EQ(Plane::Through({0, 1, 0}, UpAxis).Raycast({{0, 4, 0}, -UpAxis}), 3);
    EXPECT_FALSE(Plane().Raycast({{0, 4, 0}, UpAxis}));
    // Rectangles that merely share an edge do not overlap.
    EXPECT_FALSE((RectInt{0, 0, 2, 2}.Overlaps({2, 0, 2, 2})));
}

TEST(Color, ReadsHexAndNames) {
    EXPECT_EQ(Color::Parse("#f80").value().ToString(), "#FF8800FF");
    EXPECT_EQ(Color::Parse("#12345678").value().ToString(), "#12345678");
    EXPECT_EQ(Color::Parse("Red"), Color::Red);
    for (const char* text : {"", "#", "#12345", "#ggg", "reddish"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Decimal, KeepsPricesExact) {
    EXPECT_EQ((Decimal::Parse("19.99").value() * 100).ToInt64(), 1999);
    EXPECT_EQ(Decimal::FromFloat(4.99f).ToString(), "4.99");
    // The second argument counts decimal places: 0.05 - 0.150 keeps the finer scale of three
    // places.
    EXPECT_EQ((Decimal(5, 2) - Decimal(150, 3)).ToString(), "-0.100");
    EXPECT_EQ((Decimal(2) / 3).ToString(), "0.666666666666666667");
    EXPECT_EQ(Decimal(1) / Decimal(8, 2), Decimal(125, 1));
    // -1.25 is a tie and goes to the even digit, -1.2.
    EXPECT_EQ(Decimal(-125, 2).Round(1), Decimal(-12, 1));
    EXPECT_THROW(Decimal(INT64_MAX) * 2, OverflowException);
    for (const char* text : {"", ".", "1.2.3", ".-5", "1e3"})
        EXPECT_FALSE(Decimal::Parse(text)) << text;
}
