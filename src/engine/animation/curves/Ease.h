#pragma once

/// The shape of a change over time.
enum class Ease {
    /// Even speed from start to end.
    Linear,
    /// Rushes to the end and wobbles about it, the wobble quickening as it dies away.
    Spring,
    /// Starts slow and speeds up, gently (squared).
    InQuad,
    /// Starts fast and slows down, gently (squared).
    OutQuad,
    /// Slow at both ends and fastest in the middle, gently (squared).
    InOutQuad,
    /// Starts slow and speeds up, more strongly (cubed).
    InCubic,
    /// Starts fast and slows down, more strongly (cubed).
    OutCubic,
    /// Slow at both ends and fastest in the middle, more strongly (cubed).
    InOutCubic,
    /// Starts slow and speeds up, strongly (to the fourth power).
    InQuart,
    /// Starts fast and slows down, strongly (to the fourth power).
    OutQuart,
    /// Slow at both ends and fastest in the middle, strongly (to the fourth power).
    InOutQuart,
    /// Starts slow and speeds up, very strongly (to the fifth power).
    InQuint,
    /// Starts fast and slows down, very strongly (to the fifth power).
    OutQuint,
    /// Slow at both ends and fastest in the middle, very strongly (to the fifth power).
    InOutQuint,
    /// Starts slow and speeds up, softly, along a quarter sine wave.
    InSine,
    /// Starts fast and slows down, softly, along a quarter sine wave.
    OutSine,
    /// Slow at both ends and fastest in the middle, softly, along a quarter sine wave.
    InOutSine,
    /// Starts slow and speeds up, sharply, along an exponential.
    InExpo,
    /// Starts fast and slows down, sharply, along an exponential.
    OutExpo,
    /// Slow at both ends and fastest in the middle, sharply, along an exponential.
    InOutExpo,
    /// Starts slow and speeds up, along a quarter circle.
    InCirc,
    /// Starts fast and slows down, along a quarter circle.
    OutCirc,
    /// Slow at both ends and fastest in the middle, along a quarter circle.
    InOutCirc,
    /// Bounces off the start, higher each time, before leaving it.
    InBounce,
    /// Drops onto the end and bounces there, lower each time, like a ball.
    OutBounce,
    /// Bounces off the start for the first half and onto the end for the second.
    InOutBounce,
    /// Pulls back a little below the start before moving to the end.
    InBack,
    /// Overshoots the end a little and settles back onto it.
    OutBack,
    /// Pulls back below the start and overshoots the end.
    InOutBack,
    /// Wobbles about the start, wider each time, then springs to the end.
    InElastic,
    /// Springs past the end and wobbles about it, narrower each time.
    OutElastic,
    /// Wobbles out of the start and into the end.
    InOutElastic,
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. In between, Spring, Back and Elastic overshoot.
float Eased(Ease ease, float t);

/// The value `t` of the way from `from` to `to`.
inline float Eased(Ease ease, float from, float to, float t) {
    return from + (to - from) * Eased(ease, t);
}
