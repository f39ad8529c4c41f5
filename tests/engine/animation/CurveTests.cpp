/*
 * Checks the arithmetic beneath animation without an engine: easing functions, curves and key
 * lists read from text, and paths through points. Texts go through the parser that reflection
 * holds for each type, so a case covers both the reading and the evaluation. Expected values are
 * worked out by hand, within small tolerances.
 */
#include "core/reflection/Value.h"
#include "engine/animation/clips/AnimationTrack.h"
#include "engine/animation/curves/AnimationCurve.h"
#include "engine/animation/curves/SplinePath.h"

#include <gtest/gtest.h>

namespace {

// Gives nothing when the parser refuses the text, so a test can tell a faulty text from a value
// that happens to be zero.
template <class T>
std::optional<T> Read(std::string_view text) {
    T value;
    return TypeOf<T>().operations.fromText(&value, text) ? std::optional(value) : std::nullopt;
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Goes through the described enumerators, so an ease added to the description is covered
    // without touching the test.
    for (const auto& [name, value] : TypeOf<Ease>().enumerators) {
        const auto ease = static_cast<Ease>(value);
        // Outside 0 to 1 the result is exactly the end value. Just inside, it must be close to it,
        // or the motion would jump as it starts or ends.
        EXPECT_EQ(Eased(ease, -1), 0) << name;
        EXPECT_NEAR(Eased(ease, 0.0001f), 0, 0.02f) << name;
        EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02f) << name;
        EXPECT_EQ(Eased(ease, 2), 1) << name;
    }
}

TEST(Ease, NamesLeadToTheirEquations) {
    // At one half, OutQuad gives 1 - 0.5² = 0.75 and InQuint 0.5⁵ = 0.03125. OutBack overshoots,
    // so its value lies above 1.
    const std::pair<const char*, float> halfWay[] = {
        {"Linear", 0.5f},      {"OutQuad", 0.75f},    {"InCubic", 0.125f}, {"InQuint", 0.03125f},
        {"OutSine", 0.70711f}, {"OutCirc", 0.86603f}, {"OutBack", 1.0877f}};
    for (const auto& [name, expected] : halfWay)
        EXPECT_NEAR(Eased(ParseEnum<Ease>(name).value(), 0.5f), expected, 1e-4f) << name;
}

TEST(AnimationCurve, FollowsItsKeysTangentsAndWrapMode) {
    // Without a named ease the curve is smooth: at 0.25 it gives 3·0.25² - 2·0.25³ = 0.15625. With
    // Loop over two seconds, 4.5 falls on 0.5 and -0.5 on 1.5. PingPong between 1 and 3 mirrors
    // 3.5 to 2.5, which gives 0.75. A single key has no length to loop over and simply gives its
    // value.
    const struct {
        const char* text;
        float time, expected;
    } cases[] = {
        {"", 1, 0},
        {"0: 0, 1: 1", 0.25f, 0.15625f},
        {"0: 0, 1: 1", 7, 1},
        {"1: 3, 2: 4", 0, 3},
        {"0: 0 2 2, 2: 0 -2 -2", 1, 1},
        {"0: 0, 2: 1, Linear", 0.5f, 0.25f},
        {"0: 0, 2: 1, Linear, Loop", 4.5f, 0.25f},
        {"0: 0, 2: 1, Linear, Loop", -0.5f, 0.75f},
        {"1: 0, 3: 1, Linear, PingPong", 3.5f, 0.75f},
        {"1: 5, Loop", 9, 5},
    };
    for (const auto& [text, time, expected] : cases)
        EXPECT_NEAR(Read<AnimationCurve>(text).value().Evaluate(time), expected, 1e-5f) << text << " at " << time;
}

TEST(KeyText, FaultyTextsAreRefused) {
    // Among these are keys that run backwards in time, an empty entry, an unknown word and a value
    // that is not a number.
    for (const char* text : {"0", "0:", "x: 1", "1: 0, 0: 1", "0: 1,, 1: 1", "0: 1 Wobbly", "0: nan", "0: 1 2 3 4 5"}) {
        EXPECT_FALSE(Read<AnimationCurve>(text)) << text;
        EXPECT_FALSE(Read<AnimationKeys>(text)) << text;
    }
}

TEST(SplinePath, PassesThroughItsPointsAtAnEvenSpeed) {
    // Progress goes by distance, not by point: half of the length 10 is 5, although the middle
    // point lies at 3.
    EXPECT_NEAR(SplinePath({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}}).PointAt(0.5f).x, 5, 0.02f);

    const SplinePath arch({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
    EXPECT_EQ(arch.PointAt(-1), Vector3(0));
    EXPECT_LT(glm::distance(arch.PointAt(0.5f), {1, 2, 0}), 1e-3f);
    EXPECT_EQ(arch.PointAt(1), Vector3(2, 0, 0));

    // Two equal points make a path of no length, which must still give a position rather than a
    // division by zero.
    EXPECT_EQ(SplinePath({Vector3(4), Vector3(4)}).PointAt(0.5f), Vector3(4));
}

} // namespace
