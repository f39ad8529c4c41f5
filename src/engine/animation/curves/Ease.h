#pragma once

/// The shape of a change over time.
enum class Ease {
    // clang-format off
    Linear, Spring,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    // clang-format on
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. In between, Spring, Back and Elastic overshoot.
float Eased(Ease ease, float t);

/// The value `t` of the way from `from` to `to`.
inline float Eased(Ease ease, float from, float to, float t) {
    return from + (to - from) * Eased(ease, t);
}
