#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One entry of the text that curves and animations are written in: "0: 1 1 1, 0.5: 2 2 2 OutBack, Loop".
struct KeyText {
    /// Nothing if an entry is empty, or a time is no number or lies before the one ahead of it.
    static std::optional<std::vector<KeyText>> Parse(std::string_view text);

    std::optional<float> time;
    std::vector<float> numbers;
    /// Whatever else the entry holds.
    std::vector<std::string> words;
};
