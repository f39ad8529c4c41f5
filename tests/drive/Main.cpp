/*
 * Runs a script against the game from the command line. main parses the options, sets up the log
 * and turns an exception into a line on standard error and a failing exit code, while Drive builds
 * the player and hands it the script.
 */
#include "drive/Player.h"
#include "drive/Script.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

namespace {

struct DriveOptions : Options {
    std::string script;
    std::uint64_t seed = 1;
    bool verbose = false;
};

void Drive(const DriveOptions& options) {
    std::ifstream file(options.script);
    // A lone dash means standard input, so whether a file of that name opened does not matter.
    const bool fromInput = options.script == "-";
    if (!fromInput && !file)
        throw DriveError("cannot read " + options.script);

    Player player(options, options.seed);
    // The game's own content has a test of its own, and checking it would slow every script.
    if (options.contentFolder != Options::DefaultContentFolder())
        player.game.CheckContent();

    Script script(player, std::cout, options.seed);
    if (fromInput)
        script.Run(std::cin, "input", Script::OnFailure::Report);
    else
        script.Run(file, options.script);
    script.Finish();
}

} // namespace

int main(int argc, char** argv) {
    try {
        DriveOptions options;
        const auto addOwn = [&](CLI::App& app) {
            app.add_option("--seed", options.seed, "The seed of all randomness");
            app.add_flag("--verbose", options.verbose, "Print the whole log");
            app.add_option("script", options.script, "The script to run; - reads standard input")->required();
        };
        // A value here means that parsing has already settled how the program ends, so no game is
        // made.
        if (const auto exitCode =
                ParseOptions(argc, argv, "Plays Tarnia from a script, without a window.", options, addOwn))
            return *exitCode;

        // By default, writing to a pipe whose reader has gone would kill the process without a
        // message. Ignored, the signal becomes an ordinary write error.
        std::signal(SIGPIPE, SIG_IGN);
        Log::SetConsoleLevel(options.verbose ? LogKind::Info : LogKind::Warning);
        Drive(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tarnia-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
