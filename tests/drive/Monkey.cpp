/*
 * Plays the game at random from a seed and checks after every action that its state still holds
 * together. RunMonkey drives the loop: Monkey::Act draws one weighted action and performs it
 * through Player, then CheckBoard, CheckWallet, at intervals CheckSave, and the caller's own check
 * look at the result. A broken rule surfaces as a DriveError, to which RunMonkey adds the number
 * of actions done. The three checks keep no state, so they can also be called on their own.
 */
#include "drive/Monkey.h"

#include "core/json/RecordJson.h"
#include "core/nrbf/Nrbf.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "drive/Player.h"
#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/gui/GuiLayer.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "platform/Platform.h"

#include <random>

namespace {

/// Debug entries that quit, wipe the save and quit, or log an error on purpose.
constexpr std::string_view LeftOut[] = {"Reset Game", "Delete User Identifiers & Quit", "Log Error"};
/// How many controls a tap tries at random, and then from the front, before it lands anywhere. Aiming at each control
/// in turn would cost most of the run on a long list behind a window.
constexpr int ControlsTried = 16;

bool IsLeftOut(const std::string& words) {
    return std::ranges::any_of(LeftOut, [&](std::string_view entry) { return Strings::Contains(words, entry); });
}

/// Whether a tap there would press an entry that is left out.
bool PressesLeftOut(Vector2 point) {
    // An item of the GuiLayer under the point decides alone. The canvas is asked only where there
    // is none.
    if (const GuiItem* item = GuiLayer::Current().ItemAt(point))
        return item->isButton && IsLeftOut(item->text);
    const SceneObject* control = HitTest::Receiver<IPointerClickHandler>(HitTest::TopmostAt(point));
    return control && IsLeftOut(UiProbe::WordsIn(*control));
}

// Holds the generator that all random choices draw from. The order and number of draws are part of
// what a seed means: one draw more or less changes every action after it.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

    void Act() {
        struct Choice {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Choice Choices[] = {
            {280, &Monkey::TapControl},  {200, &Monkey::TapItem}, {200, &Monkey::DragItem}, {60, &Monkey::TapAnywhere},
            {60, &Monkey::DragAnywhere}, {20, &Monkey::Zoom},     {80, &Monkey::Back},      {70, &Monkey::Wait},
            {20, &Monkey::SkipTime},     {8, &Monkey::Pause},     {2, &Monkey::Restart},
        };
        constexpr int TotalWeight = 1000;

        // An earlier action may have left the game stopped, and the actions below need it running.
        if (!_player.game.IsRunning())
            _player.Start();
        // The weights are taken off the pick in turn until it falls below zero. A pick of 500 goes
        // to 220, 20 and then -180, which chooses DragItem. The weights must add up to
        // TotalWeight: with a smaller sum some picks would do nothing, with a larger one the last
        // entries would come up too seldom or not at all.
        int pick = Below(TotalWeight);
        for (const Choice& choice : Choices) {
            if ((pick -= choice.weight) < 0)
                return (this->*choice.act)();
        }
    }

private:
    /// A control on a canvas, or a button of a development screen.
    struct Control {
        // Exactly one of the two pointers is set, and Aim tells the kinds apart by it.
        SceneObject* object = nullptr;
        const GuiItem* button = nullptr;
    };

    // The bound must not be zero, so callers check that a list has entries before they draw from
    // it. A plain remainder gives the same picks with every standard library, which the standard
    // distributions do not promise.
    int Below(std::size_t bound) { return static_cast<int>(_random() % bound); }
    Vector2 AnyPoint() { return {Below(Screen::Width()), Below(Screen::Height())}; }

    static std::vector<BaseItemScript*> Items() {
        // Without a board or a main camera the list is empty, and the callers fall back on random
        // points. PointOf relies on this, as it uses the camera unchecked.
        return Player::IsOnBoard() && Camera::Main() ? GameLevel::Current()->World()->GetAllItems()
                                                     : std::vector<BaseItemScript*>();
    }
    static Vector2 PointOf(const BaseItemScript& item) {
        const Vector2 point = Camera::Main()->WorldToScreenPoint(item.GetPosition());
        // An item outside the view gives a point on the screen's edge, not the item itself.
        return glm::clamp(point, Vector2(0), Screen::Size());
    }

    /// Back to front, without those left out.
    static std::vector<Control> Controls() {
        std::vector<Control> controls;
        for (SceneObject* object : UiProbe::ShownControls()) {
            if (!IsLeftOut(UiProbe::WordsIn(*object)))
                controls.push_back({object, nullptr});
        }
        // These go after the canvas controls and so count as in front of them when AimAtAControl
        // works from the back of the list.
        for (const GuiItem& item : GuiLayer::Current().Items()) {
            if (item.isButton && !IsLeftOut(item.text))
                controls.push_back({nullptr, &item});
        }
        return controls;
    }

    static std::optional<Vector2> Aim(const Control& control) {
        if (control.object)
            return UiProbe::TapPoint(*control.object);
        const Vector2 point = control.button->Visible().Center();
        // A button whose middle is covered by another item gives no point.
        return GuiLayer::Current().ItemAt(point) == control.button ? std::optional(point) : std::nullopt;
    }

    /// A control picked at random among a few, or else the frontmost that a tap can reach.
    std::optional<Vector2> AimAtAControl() {
        std::vector<Control> controls = Controls();
        // A control that cannot be reached is dropped, so neither loop tries it again. With 40
        // controls out of reach, 16 go at random, then the 16 frontmost of the remaining 24, and 8
        // are never tried.
        for (int tries = 0; tries < ControlsTried && !controls.empty(); ++tries) {
            const auto picked = controls.begin() + Below(controls.size());
            if (const std::optional<Vector2> point = Aim(*picked))
                return point;
            controls.erase(picked);
        }
        for (int tries = 0; tries < ControlsTried && !controls.empty(); ++tries) {
            if (const std::optional<Vector2> point = Aim(controls.back()))
                return point;
            controls.pop_back();
        }
        return std::nullopt;
    }

    /// Anywhere but on an entry that is left out. A drag that begins and ends on one entry presses it too.
    void Tap(Vector2 point) {
        if (!PressesLeftOut(point))
            _player.TapAt(point);
    }

    void Drag(Vector2 from, Vector2 to) {
        if (!PressesLeftOut(from) && !PressesLeftOut(to))
            _player.Drag(from, to);
    }

    void TapControl() {
        const std::optional<Vector2> point = AimAtAControl();
        Tap(point ? *point : AnyPoint());
    }

    void TapItem() {
        const std::vector<BaseItemScript*> items = Items();
        Tap(items.empty() ? AnyPoint() : PointOf(*items[Below(items.size())]));
    }

    // Mostly onto a twin, or merges would be rare.
    void DragItem() {
        std::vector<BaseItemScript*> items = Items();
        if (items.empty())
            return DragAnywhere();
        const BaseItemScript& dragged = *items[Below(items.size())];
        // Three times in four only items with the same uniqueId stay as targets. The dragged item
        // is among them, so the list cannot become empty, but the drag may end where it began.
        if (Below(4) != 0)
            std::erase_if(items, [&](const BaseItemScript* item) { return item->uniqueId != dragged.uniqueId; });
        Drag(PointOf(dragged), PointOf(*items[Below(items.size())]));
    }

    void TapAnywhere() { Tap(AnyPoint()); }

    void DragAnywhere() {
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed and the seed would no longer settle which point comes first.
        const Vector2 from = AnyPoint();
        Drag(from, AnyPoint());
    }

    // The wheel moves by -2 to 2 steps, and 0 is possible.
    void Zoom() { _player.Send(WheelEvent{{0, Below(5) - 2}}); }
    void Back() { _player.Send(KeyEvent{Key::Back}); }
    void Wait() { _player.RunFrames(Below(std::size_t{2} * Player::FramesPerSecond)); }

    void SkipTime() {
        // Values listed twice are twice as likely. The last is 30 hours, long enough to pass into
        // another day.
        static constexpr int Seconds[] = {5, 30, 30, 300, 300, 3600, 30 * 3600};
        _player.SkipSeconds(Seconds[Below(std::size(Seconds))]);
    }

    // SkipTime also runs a frame, so the game gets one while it is in the background.
    void Pause() {
        _player.Pause();
        SkipTime();
        _player.Resume();
    }

    // Half the time the game quits first. Otherwise Start is called while it is still running.
    void Restart() { Below(2) == 0 ? _player.Restart() : _player.Start(); }

    Player& _player;
    std::mt19937_64 _random;
};

/// Where two texts part, with a little of what comes before.
std::string FirstDifference(std::string_view expected, std::string_view actual) {
    constexpr std::size_t Context = 120;
    // If one text is the beginning of the other, this is the length of the shorter one, and its
    // remaining part is shown as empty.
    const std::size_t at = std::ranges::mismatch(expected, actual).in1 - expected.begin();
    if (at == expected.size() && at == actual.size())
        return "they differ in bytes only";
    // For a difference at 200 the message shows characters 80 to 199, then up to 30 of each text
    // from 200 on.
    const std::size_t from = at > Context ? at - Context : 0;
    return Format("after \"{0}\", \"{1}\" became \"{2}\"", expected.substr(from, at - from),
                  expected.substr(at, Context / 4), actual.substr(at, Context / 4));
}

/// What the two records look like where they part, or else where their bytes do.
std::string Difference(const Value& expected, const Value& actual) {
    // A failure to render the records becomes part of the message, or it would replace the error
    // that CheckSave is about to throw.
    try {
        return FirstDifference(RecordJson::ToText(expected), RecordJson::ToText(actual));
    } catch (const std::exception& error) {
        return Format("they cannot be shown: {0}", error.what());
    }
}

} // namespace

void CheckBoard() {
    if (!Player::IsOnBoard())
        return;
    // Each map remembers who came first, so that the error can name both items.
    OrderedMap<Vector2Int, const BaseItemScript*> owners;
    OrderedMap<int64_t, const BaseItemScript*> ids;
    for (const BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        // NoInstance marks an item without an id, so many items may share it.
        if (item->instanceID != BaseItemScript::NoInstance && !ids.TryAdd(item->instanceID, item))
            throw DriveError(
                Format("{0} and {1} both have the instance id {2}", ids.At(item->instanceID), item, item->instanceID));
        // An item in mid-drag claims no cells, though its id has been checked above.
        for (int i = 0; !item->IsBeingDragged() && i < item->gridSize.x * item->gridSize.y; ++i) {
            // Cells are counted row by row. For an item of 2 by 3 at (4, 5), i = 3 gives the
            // offset (1, 1) and so the cell (5, 6).
            const Vector2Int cell = item->GetGridPoint() + Vector2Int(i % item->gridSize.x, i / item->gridSize.x);
            if (!owners.TryAdd(cell, item))
                throw DriveError(Format("{0} and {1} both stand on {2}", owners.At(cell), item, cell));
        }
    }
}

void CheckWallet() {
    const CurrencyManager* wallet = AppInterface::CurrencyManager;
    if (!wallet)
        return;
    const std::pair<const char*, int> balances[] = {
        {"gold", wallet->GoldAmount()}, {"dust", wallet->DustAmount()}, {"gems", wallet->GemsAmount()}};
    for (const auto& [name, amount] : balances) {
        if (amount < 0)
            throw DriveError(Format("the wallet holds {0} {1}", amount, name));
    }
}

void CheckSave() {
    PersistenceManager* saves = AppInterface::PersistenceManager;
    if (!Player::IsOnBoard() || !saves)
        return;
    saves->DoSave();
    for (const auto& [file, record] : saves->RecordsByFile()) {
        const std::string bytes = Nrbf::Write(record);
        const Value readBack = Nrbf::Read(bytes);
        // The record is compared by writing it a second time, which needs no notion of equality
        // between values.
        if (Nrbf::Write(readBack) != bytes)
            throw DriveError(Format("{0} reads back otherwise than it was saved: {1}", file.filename(),
                                    Difference(record, readBack)));
        // With saving disabled no file is expected, but the round trip in memory has still been
        // checked.
        if (saves->disableSaving)
            continue;
        if (!Platform::Files().FileExists(file))
            throw DriveError(Format("{0} was not saved", file.filename()));
        try {
            // Only whether the file can be parsed matters here, so the result is dropped.
            Nrbf::Read(Platform::Files().ReadText(file));
        } catch (const SerializationException& error) {
            throw DriveError(Format("{0} cannot be read: {1}", file.filename(), error.what()));
        }
    }
}

void RunMonkey(Player& player, int actions, std::uint64_t seed, FunctionRef<void()> check, int saveEvery) {
    Monkey monkey(player, seed);
    for (int action = 1; action <= actions; ++action) {
        try {
            monkey.Act();
            CheckBoard();
            CheckWallet();
            // saveEvery must not be zero. With 10, the save is checked after actions 10, 20 and so
            // on.
            if (action % saveEvery == 0)
                CheckSave();
            check();
        } catch (const DriveError& error) {
            // Only a DriveError gets the count; other exceptions pass through unchanged.
            throw DriveError(Format("after {0} random actions: {1}", action, error.what()));
        }
    }
}
