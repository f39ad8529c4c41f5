#pragma once

#include <span>
#include <string_view>

/// The graphics quality of this game and its frame cap.
namespace Quality {

struct Level {
    std::string_view name;
    /// Above 1, the edges of meshes are smoothed.
    int samples;
};

std::span<const Level> Levels();
/// An index into `Levels()`; at first the best.
int CurrentIndex();
const Level& Current();
/// Throws if there is no such level.
void SetCurrentIndex(int index);

/// The most frames a second that the app should run; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Quality
