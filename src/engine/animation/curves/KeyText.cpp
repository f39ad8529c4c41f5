/*
 * Splits text at commas into entries, each with an optional time before a colon and then numbers
 * and words in any order. It leaves their meaning to the callers, and one bad entry fails the
 * whole text.
 */
#include "engine/animation/curves/KeyText.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

std::optional<float> ReadNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word has to be a finite number, so "1.5x" and "inf" end up among the words.
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<KeyText> ReadEntry(const std::string& text) {
    KeyText entry;
    std::istringstream words(text);
    if (text.find(':') != std::string::npos) {
        std::string time;
        std::getline(words >> std::ws, time, ':');
        entry.time = ReadNumber(time);
        if (!entry.time)
            return std::nullopt;
    }
    for (std::string word; words >> word;) {
        if (const std::optional<float> number = ReadNumber(word))
            entry.numbers.push_back(*number);
        else
            entry.words.push_back(word);
    }
    return entry.numbers.empty() && entry.words.empty() ? std::nullopt : std::optional(entry);
}

} // namespace

std::optional<std::vector<KeyText>> KeyText::Parse(std::string_view text) {
    std::vector<KeyText> entries;
    std::optional<float> latest;
    std::istringstream list{std::string(text)};
    for (std::string piece; std::getline(list, piece, ',');) {
        const std::optional<KeyText> entry = ReadEntry(piece);
        // An empty `latest` compares below every time, so the first time passes. Equal times are
        // allowed.
        if (!entry || (entry->time && entry->time < latest))
            return std::nullopt;
        // An entry without a time leaves `latest` as it was, since an empty optional is the
        // smaller.
        latest = std::max(latest, entry->time);
        entries.push_back(*entry);
    }
    return entries;
}
