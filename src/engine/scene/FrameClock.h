#pragma once

/// What stands behind `Time`. It counts in doubles, so that a long session keeps its precision.
struct FrameClock {
    static FrameClock& Current();

    void BeginFrame(float seconds);
    /// Enters the next fixed step that this frame owes; false, and back in the frame, when there is none.
    bool NextFixedStep();

    int frame = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool inFixedStep = false;
};
