#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// The value of one field of a custom record; `nullptr` is none.
using AnalyticsValue = std::variant<std::nullptr_t, bool, int, int64_t, float, double, std::string>;

struct AnalyticsField {
    std::string name;
    AnalyticsValue value;
};

/// In the order they are written. A name that comes again replaces the earlier value in its place.
using AnalyticsFields = std::vector<AnalyticsField>;
