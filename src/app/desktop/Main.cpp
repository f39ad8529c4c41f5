#include "app/BuildInfo.h"
#include "app/GameHost.h"
#include "app/Reference.h"
#include "core/time/TimeSpan.h"
#include "engine/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Quality.h"
#include "platform/Window.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/SdlAudioOutput.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

namespace {

/// For a display that does not hold the frames back itself.
constexpr int MostFramesPerSecond = 120;
/// How often a minimised window looks for events.
constexpr int PausedPollsPerSecond = 10;

volatile std::sig_atomic_t quitSignalled = 0;

void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { quitSignalled = 1; });
    // A peer that hangs up is an error for the call that meets it, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

void SleepUntilNextFrame(TimeSpan frameStart, bool paused) {
    const int cap = Quality::TargetFrameRate() > 0 ? Quality::TargetFrameRate() : MostFramesPerSecond;
    const TimeSpan length = TimeSpan::FromTicks(TimeSpan::TicksPerSecond / (paused ? PausedPollsPerSecond : cap));
    const TimeSpan left = frameStart + length - Platform::Clock().Monotonic();
    if (left > TimeSpan())
        Platform::Clock().Sleep(left);
}

void RunFrames(GameHost& game, Window& window) {
    FrameRenderer renderer;
    TimeSpan lastFrame = Platform::Clock().Monotonic();
    while (game.IsRunning() && !quitSignalled) {
        const TimeSpan now = Platform::Clock().Monotonic();
        for (const InputEvent& event : window.PollEvents())
            game.Handle(event);
        game.RunFrame(static_cast<float>((now - lastFrame).TotalSeconds()));
        lastFrame = now;

        if (game.IsRunning() && !game.IsPaused()) {
            renderer.Draw();
            window.Swap();
        }
        SleepUntilNextFrame(now, game.IsPaused());
    }
}

void Play(const Options& options) {
    CatchSignals();
    const DesktopPlatform desktop({options.dataFolder, BuildInfo::Version, options.dev});
    ServiceSet sound;
    sound.audio = OpenSdlAudioOutput();
    const PlatformServices soundScope(std::move(sound));

    // Declared first, so that the game's textures are released while their context still stands.
    std::unique_ptr<Window> window;
    GameHost game(options);
    game.CheckContent();

    window = Window::Open({"Tarnia", options.size});
    Screen::SetSize(window->Size().x, window->Size().y);
    Platform::Device().SetGraphics(FrameRenderer::DeviceName(), FrameRenderer::DeviceVersion());

    game.Start();
    try {
        RunFrames(game, *window);
    } catch (...) {
        // A fault in drawing is no reason to lose the last minute of play.
        game.Quit();
        throw;
    }
    game.Quit();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    std::filesystem::path referenceFolder;
    const auto addDescribe = [&](CLI::App& app) {
        app.add_option("--describe", referenceFolder,
                       "Write the designer's reference of what content can name into DIR, and end")
            ->type_name("DIR");
    };
    if (const auto exitCode = ParseOptions(argc, argv, "Tarnia, a merge-and-cook game.", options, addDescribe))
        return *exitCode;

    try {
        if (!referenceFolder.empty()) {
            Reference::Write(referenceFolder);
            return EXIT_SUCCESS;
        }
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tarnia: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
