#pragma once

/// What event points were earned by.
enum class TimedEventType { Debug, EnergyClear, CookItem, MergeItems };
