#pragma once

/// How heavy a text's letters are.
enum class FontWeight {
    /// Plain letters.
    Regular,
    /// Heavy letters, the look of most labels.
    Bold,
};
