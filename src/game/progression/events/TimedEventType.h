#pragma once

/// What event points were earned by.
/// What earned a timed event's points.
enum class TimedEventType {
    /// Points given by hand, which are not reported.
    Debug,
    /// Clearing or opening a consumable.
    EnergyClear,
    /// Serving a dish.
    CookItem,
    /// Merging.
    MergeItems,
};
