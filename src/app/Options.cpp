/*
 * Turns the command line into `Options`, with CLI11 doing the parsing. Options not given keep the
 * values the caller passed in. Bad input surfaces as an exception inside the parse, and
 * `ParseOptions` turns it into one line on the error stream and an exit code.
 */
#include "app/Options.h"

#include "app/BuildInfo.h"
#include "core/text/Strings.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;
constexpr int BadOptionExitCode = 2;

std::string CheckUrl(const std::string& url) {
    // CLI11 takes an empty result as a pass and other text as the error message.
    return url.starts_with("http://") || url.starts_with("https://") ? "" : url + " is no http or https address";
}

} // namespace

std::filesystem::path Options::DefaultContentFolder() {
    return BuildInfo::ContentFolder;
}

std::optional<Vector2Int> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;
    // A side that is no number counts as 0 and so fails the range check: "1280xabc" gives 1280 and
    // 0, and 0 is below 240.
    const Vector2Int size{Strings::ParseInt(sides[0]).value_or(0), Strings::ParseInt(sides[1]).value_or(0)};
    if (std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide)
        return std::nullopt;
    return size;
}

std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options,
                                const std::function<void(CLI::App&)>& addMore) {
    const auto readSize = [&](const std::string& text) {
        const std::optional<Vector2Int> size = ParseSize(text);
        // A `ValidationError` is a `ParseError`, so the handler below reports it like other bad
        // options.
        if (!size)
            throw CLI::ValidationError("--size", text + " is no window size such as 1280x720");
        options.size = *size;
    };

    CLI::App app(description);
    app.set_version_flag("--version", BuildInfo::Version);
    app.add_flag("--dev", options.dev, "Play the development configuration, with the debug menu");
    app.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->type_name("DIR");
    app.add_option("--content", options.contentFolder, "The content folder")->type_name("DIR");
    app.add_option_function<std::string>("--size", readSize, "The window's size (1280x720)")->type_name("WxH");
    app.add_option("--backend", options.backendUrl, "A backend to use in place of the built-in stand-in")
        ->type_name("URL")
        ->check(CheckUrl);
    app.add_option("--collector", options.collectorUrl, "An analytics collector to use in place of the stand-in")
        ->type_name("URL")
        ->check(CheckUrl);
    // Must come before the parse, or the program's own options would be refused as unknown.
    if (addMore)
        addMore(app);

    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here. `Success` derives from `ParseError`, so this
        // handler has to stand first, or they would end with the code for a bad option.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << error.what() << '\n';
        return BadOptionExitCode;
    }
}
