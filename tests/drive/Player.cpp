/*
 * Plays the game through input events on a clock that moves only when told to. Send hands over one
 * event and runs a frame, taps and drags are built from Send, and waiting goes through RunFrames,
 * so afterFrame sees all the frames run here. Tap and TapInRow find a control by its words, wait
 * until it stands still and then tap its point. Start must come before any of this, as it brings
 * the game up.
 */
#include "drive/Player.h"

#include "app/BuildInfo.h"
#include "core/tasks/Workers.h"
#include "core/text/Format.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/board/level/GameLevel.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/foundation/steps/LifeCycleManager.h"
#include "support/fakes/GlContext.h"

namespace {

constexpr float LongestStartSeconds = 30;
/// A control that stays tappable this long during start-up is an alert waiting for an answer.
constexpr int AlertFrames = 2 * Player::FramesPerSecond;
constexpr float WidgetPatienceSeconds = 2;
constexpr int DragFrames = 12;
constexpr int RestFrames = 4;
/// Strokes of a finger that a list may take to bring a row into view.
constexpr int MostScrollStrokes = 40;
/// How much of a list's size one stroke moves it.
constexpr float ScrollStrokeShare = 0.6f;
constexpr float ScrollSettleSeconds = 0.3f;

} // namespace

// Lockstep is a switch for the whole process, held from here to the destructor. With two players
// alive at once, the first to go would turn it off for the other.
Player::Player(const Options& options, std::uint64_t seed) : platform(options.dataFolder, seed), game(options) {
    platform.device.facts.appVersion = BuildInfo::Version;
    platform.device.facts.isDebugBuild = options.dev;
    Workers::SetLockstep(true);
}

Player::~Player() {
    Workers::SetLockstep(false);
}

bool Player::IsOnBoard() {
    return GameLevel::Current() && AppInterface::SceneTransitionManager &&
           !AppInterface::SceneTransitionManager->IsTransitioning() &&
           !AppInterface::LifeCycleManager->IsExecutingStartupQueue();
}

void Player::Start() {
    game.Start();
    int alertFrames = 0;
    const auto isUp = [&] {
        // RunUntil asks once per frame, so counting calls counts frames. One frame with nothing to
        // tap starts the count again. Start can thus return with an alert open and no board yet.
        alertFrames = UiProbe::TappablePoints().empty() ? 0 : alertFrames + 1;
        return IsOnBoard() || alertFrames >= AlertFrames;
    };
    if (!RunUntil(isUp, LongestStartSeconds))
        throw DriveError("the game did not finish starting");
}

void Player::Restart() {
    game.Quit();
    Start();
}

// No frame runs here, so the game's next frame comes only when the caller asks for one, or in
// Resume.
void Player::Pause() {
    game.Handle(WindowEvent::FocusLost);
    game.Handle(WindowEvent::Minimized);
}

void Player::Resume() {
    game.Handle(WindowEvent::Restored);
    Send(WindowEvent::FocusGained);
}

void Player::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves before the frame, so the frame already sees its new time. Background
        // work is finished before afterFrame looks at the game.
        platform.clock.Advance(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / FramesPerSecond));
        game.RunFrame(1.0f / FramesPerSecond);
        Workers::WaitUntilIdle();
        if (afterFrame)
            afterFrame();
    }
}

void Player::RunSeconds(float seconds) {
    // Rounded up, so that even a very short time runs at least one frame.
    RunFrames(static_cast<int>(std::ceil(seconds * FramesPerSecond)));
}

bool Player::RunUntil(FunctionRef<bool()> condition, float seconds) {
    // The condition is checked before each frame and once more after the last. Time for two frames
    // means three checks, and zero seconds means one check and no frame.
    for (float left = seconds * FramesPerSecond; !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Player::SkipSeconds(double seconds) {
    // The clock leaps in one go and a single frame follows, so the game meets the whole gap at
    // once instead of playing through it.
    platform.clock.AdvanceSeconds(seconds);
    RunFrames();
}

void Player::Send(const InputEvent& event) {
    game.Handle(event);
    RunFrames();
}

void Player::TapAt(Vector2 point) {
    Send(PointerEvent{PointerPhase::Down, point});
    RunFrames();
    Send(PointerEvent{PointerPhase::Up, point});
    RunFrames();
}

void Player::Drag(Vector2 from, Vector2 to) {
    Send(PointerEvent{PointerPhase::Down, from});
    // Counting starts at 1 because the finger is already down at the start. The last step, 12 of
    // 12, lands exactly on the end point.
    for (int frame = 1; frame <= DragFrames; ++frame)
        Send(PointerEvent{PointerPhase::Move, glm::mix(from, to, static_cast<float>(frame) / DragFrames)});
    RunFrames(RestFrames);
    Send(PointerEvent{PointerPhase::Up, to});
    RunFrames();
}

void Player::Pinch(Vector2 centre, float spread, float factor) {
    const auto fingerAt = [&](int finger, float distance) {
        // The spread is measured from the centre, so the fingers are twice that far apart. With a
        // spread of 100 and a factor of 2 they go from 200 apart to 400, and are 300 apart
        // halfway.
        return centre + Vector2{finger == 0 ? -distance : distance, 0};
    };
    for (int finger = 0; finger < 2; ++finger)
        Send(PointerEvent{PointerPhase::Down, fingerAt(finger, spread), finger});
    for (int frame = 1; frame <= DragFrames; ++frame) {
        const float distance = spread * glm::mix(1.0f, factor, static_cast<float>(frame) / DragFrames);
        // Both fingers move before the frame runs. Send would put a frame between them, and the
        // game would see one finger move alone.
        for (int finger = 0; finger < 2; ++finger)
            game.Handle(PointerEvent{PointerPhase::Move, fingerAt(finger, distance), finger});
        RunFrames();
    }
    RunFrames(RestFrames);
    for (int finger = 0; finger < 2; ++finger)
        Send(PointerEvent{PointerPhase::Up, fingerAt(finger, spread * factor), finger});
    RunFrames();
}

void Player::Tap(const std::string& textOrName) {
    TapWhenStill([&] { return UiProbe::FindTapTarget(textOrName); }, Format("\"{0}\"", textOrName));
}

void Player::TapInRow(const std::string& textOrName, const std::string& rowText) {
    const std::string what = Format("\"{0}\" in \"{1}\"", textOrName, rowText);
    for (int stroke = 0; stroke <= MostScrollStrokes; ++stroke) {
        // Looked up again on every pass, since the stroke before may have changed what the list
        // shows.
        const UiProbe::RowControl found = UiProbe::FindControlInRow(textOrName, rowText);
        if (!found.control)
            throw DriveError(Format("cannot tap {0}: {1}", what, found.problem));
        if (!ScrollTowards(*found.control)) {
            SceneObject& control = *found.control;
            return TapWhenStill([&] { return UiProbe::FindTapTarget(control); }, what);
        }
    }
    throw DriveError(Format("cannot tap {0}: its list does not scroll that far", what));
}

bool Player::ScrollTowards(SceneObject& control) {
    const ScrollView* view = control.GetComponentInParent<ScrollView>();
    // False means that there is nothing to scroll, not that the control can be tapped;
    // TapWhenStill finds that out.
    if (!view || !control.IsActiveInHierarchy())
        return false;
    // The rectangles below are read from the layout, which must be up to date first.
    Ui::UpdateLayout();
    const Rect window = RectTransform::Of(view->Owner()).ScreenRect();
    const Rect target = RectTransform::Of(control).ScreenRect();
    if (target.Intersection(window) == target)
        return false;
    // A finger on the list carries its content: towards the middle, by at most a stroke that starts and ends on it.
    const Vector2 reach = window.Size() * ScrollStrokeShare;
    // Only along the way the list scrolls: a stroke that leans across it is not taken for a scroll.
    const Vector2 along(view->horizontal ? 1 : 0, view->vertical ? 1 : 0);
    // In a vertical list 500 tall with its middle at 250, a row at 900 is 650 away. The stroke is
    // cut to 300 and runs from 400 to 100, so both ends stay on the list.
    const Vector2 stroke = glm::clamp(window.Center() - target.Center(), -reach, reach) * along;
    const Vector2 from = window.Center() - stroke / 2.0f;
    Drag(from, from + stroke);
    RunSeconds(ScrollSettleSeconds);
    return true;
}

void Player::TapWhenStill(FunctionRef<UiProbe::TapTarget()> find, const std::string& what) {
    // A widget that is still sliding in would be elsewhere by the time the finger lifts.
    UiProbe::TapTarget target;
    const auto standsStill = [&] {
        // The new target replaces the old one, whose point is compared with it. The first look has
        // nothing to compare with, so a tap needs at least two looks, a frame apart.
        const std::optional<Vector2> before = std::exchange(target, find()).point;
        return target.point && before && glm::distance(*before, *target.point) < 1;
    };
    // A target that never comes to rest is tapped where it was last seen. Only one without a point
    // is an error.
    if (!RunUntil(standsStill, WidgetPatienceSeconds) && !target.point)
        throw DriveError(Format("cannot tap {0}: {1}", what, target.problem));
    TapAt(*target.point);
}

void Player::SaveScreenshot(const std::filesystem::path& path) {
    // Made at the first screenshot, so a run that takes none needs no graphics context.
    if (!_renderer) {
        RequireGlContext();
        _renderer = std::make_unique<FrameRenderer>();
    }
    _renderer->Capture().SavePng(path);
}
