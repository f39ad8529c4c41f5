#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

/// A JSON value whose objects keep insertion order. A `.cpp` that looks inside one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Compact text. Numbers take their shortest form ("2", "0.1"), and those that are not finite become null.
std::string WriteJson(const Json& value);

/// `text` in quotes. Control characters, U+0080 to U+009F among them, are escaped with upper-case digits, and
/// malformed UTF-8 is replaced.
std::string QuoteJson(std::string_view text);

/// What to store in a `Json` so that a float is written as its own shortest text: 0.1, not 0.10000000149011612.
double JsonFloat(float value);
