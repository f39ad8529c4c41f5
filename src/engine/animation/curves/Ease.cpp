/*
 * Turns a fraction of the time into a fraction of the change, by a table of equations that the
 * ease's number indexes. Eased answers for the ends itself, so the equations only meet values
 * between 0 and 1. The enum and the table must keep the same order.
 */
#include "engine/animation/curves/Ease.h"

#include "core/reflection/Describe.h"

#include <cmath>
#include <iterator>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

DESCRIBE_ENUM(Ease, Linear, Spring, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
              InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc,
              OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack, InElastic, OutElastic,
              InOutElastic);

namespace {

/// A quick approach with a wobble that speeds up as it dies away.
float Spring(const float& t) {
    constexpr float Stiffness = 14, Damping = 3;
    const float remaining = 1 - t;
    // The cosine of the squared time quickens the wobble, and the exponential shrinks it. The
    // factor `remaining` makes the end exactly 1. Halfway, the cosine is negative and the result
    // is about 1.10, past the end.
    return 1 - remaining * std::exp(-Damping * t) * std::cos(Stiffness * t * t);
}

/// GLM's own runs its first half backwards.
float InOutBounce(const float& t) {
    // The first half squeezes a whole bounce in into half the time and height, and meets the
    // second at 0.5.
    return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : glm::bounceEaseInOut(t);
}

using Equation = float (*)(const float&);

// clang-format off
constexpr Equation Equations[] = {
    glm::linearInterpolation<float>, Spring,
    glm::quadraticEaseIn<float>, glm::quadraticEaseOut<float>, glm::quadraticEaseInOut<float>,
    glm::cubicEaseIn<float>, glm::cubicEaseOut<float>, glm::cubicEaseInOut<float>,
    glm::quarticEaseIn<float>, glm::quarticEaseOut<float>, glm::quarticEaseInOut<float>,
    glm::quinticEaseIn<float>, glm::quinticEaseOut<float>, glm::quinticEaseInOut<float>,
    glm::sineEaseIn<float>, glm::sineEaseOut<float>, glm::sineEaseInOut<float>,
    glm::exponentialEaseIn<float>, glm::exponentialEaseOut<float>, glm::exponentialEaseInOut<float>,
    glm::circularEaseIn<float>, glm::circularEaseOut<float>, glm::circularEaseInOut<float>,
    glm::bounceEaseIn<float>, glm::bounceEaseOut<float>, InOutBounce,
    glm::backEaseIn<float>, glm::backEaseOut<float>, glm::backEaseInOut<float>,
    glm::elasticEaseIn<float>, glm::elasticEaseOut<float>, glm::elasticEaseInOut<float>,
};
// clang-format on
static_assert(std::size(Equations) == static_cast<size_t>(Ease::InOutElastic) + 1);

} // namespace

float Eased(Ease ease, float t) {
    // Written as a negation so that a NaN gives 0 too, and does not reach the equations.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    // The assertion above checks only the number of equations, not their order, and counts on
    // InOutElastic being the last ease.
    return Equations[static_cast<size_t>(ease)](t);
}
