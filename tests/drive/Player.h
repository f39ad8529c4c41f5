#pragma once

#include "app/GameHost.h"
#include "core/object/FunctionRef.h"
#include "engine/ui/UiProbe.h"
#include "support/TestPlatform.h"

#include <functional>
#include <stdexcept>

class FrameRenderer;

/// Something that a script asked for could not be done, or was not so.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the whole game without a window, through real input, on a device that it controls.
/// One seed and one sequence of calls give one result.
class Player {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Player(const Options& options, std::uint64_t seed = 1);
    ~Player();

    /// Starts a game, without letting a running one save, and waits for the board or for an alert that holds it up.
    void Start();
    /// Quits and starts again.
    void Restart();
    void Pause();
    void Resume();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds, and says whether it did in time.
    bool RunUntil(FunctionRef<bool()> condition, float seconds);
    void SkipSeconds(double seconds);

    /// Sends the event and runs a frame.
    void Send(const InputEvent& event);
    void TapAt(Vector2 point);
    /// Rests at the end before letting go, so that nothing is flung.
    void Drag(Vector2 from, Vector2 to);
    /// Two fingers, each `spread` pixels from `centre`, move to `factor` times that apart and lift.
    void Pinch(Vector2 centre, float spread, float factor);
    /// Waits a moment for a widget that is still arriving, then throws if no tap can reach it.
    void Tap(const std::string& textOrName);
    /// The same for the control so called within the row that shows `rowText`, first scrolling its list with a finger
    /// until the control is wholly in view.
    void TapInRow(const std::string& textOrName, const std::string& rowText);

    void SaveScreenshot(const std::filesystem::path& path);

    /// A level is entered, and no start-up or journey is under way.
    static bool IsOnBoard();

    TestPlatform platform;
    GameHost game;
    /// Runs after every frame, when set.
    std::function<void()> afterFrame;

private:
    void TapWhenStill(FunctionRef<UiProbe::TapTarget()> find, const std::string& what);
    /// Drags the list that holds the control once towards it, unless it is wholly in view or in no list.
    bool ScrollTowards(SceneObject& control);

    std::unique_ptr<FrameRenderer> _renderer;
};
