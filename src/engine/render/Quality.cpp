/*
 * Keeps the chosen quality level as an index into a fixed table, beside a separate frame cap that
 * is stored as given.
 */
#include "engine/render/Quality.h"

#include "core/Exception.h"
#include "core/object/GameStatic.h"

namespace {

constexpr Quality::Level AllLevels[] = {
    {"BELOW_MIN_SPEC", 1}, {"Low_iOS", 1},        {"Medium_iOS", 4},   {"High_iOS", 4},
    {"Low_Android", 1},    {"Medium_Android", 4}, {"High_Android", 4},
};
constexpr int LevelCount = std::size(AllLevels);

// Starts at the last entry, so the table's order decides the default.
GameStatic<int> currentIndex{LevelCount - 1};
GameStatic<int> targetFrameRate;

} // namespace

std::span<const Quality::Level> Quality::Levels() {
    return AllLevels;
}

int Quality::CurrentIndex() {
    return currentIndex;
}

const Quality::Level& Quality::Current() {
    return AllLevels[CurrentIndex()];
}

void Quality::SetCurrentIndex(int index) {
    // Checked before storing, which lets `Current` index the table without a check.
    if (index < 0 || index >= LevelCount)
        throw ArgumentOutOfRangeException("There is no quality level " + std::to_string(index));
    currentIndex = index;
}

int Quality::TargetFrameRate() {
    return targetFrameRate;
}

void Quality::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}
