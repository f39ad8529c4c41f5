#pragma once

/// The frame clock, in seconds. It stands still while the app is paused and starts again with each game.
namespace Time {

inline constexpr float FixedDeltaTime = 0.02f;

/// The scaled length of this frame; inside a fixed step, of that step.
float DeltaTime();
float UnscaledDeltaTime();
/// Scaled time from the start of the game to the start of this frame.
float Now();
float UnscaledNow();
int FrameCount();

/// At zero, scaled time and fixed steps stop; updates and input go on.
float Scale();
void SetScale(float scale);

} // namespace Time
