#pragma once

#include "core/maths/Vectors.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

/// What the command line can set.
struct Options {
    bool dev = false;
    /// Empty for the default.
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = DefaultContentFolder();
    Vector2Int size{1280, 720};
    /// Empty for the stand-ins.
    std::string backendUrl;
    std::string collectorUrl;

    static std::filesystem::path DefaultContentFolder();
};

/// Reads "1280x720"; nothing if it is no usable window size.
std::optional<Vector2Int> ParseSize(std::string_view text);

/// Fills `options`; `addMore` declares a program's own. Returns an exit code if the program should end at once,
/// having printed its help, its version or one line about a bad option.
std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options,
                                const std::function<void(CLI::App&)>& addMore = {});
