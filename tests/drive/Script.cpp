/*
 * Plays a text script against a Player, one line at a time. Each line is cut into Words, the first
 * word picks a command from a table, and the command takes its arguments from the front of what is
 * left. The conditions of "expect", "wait until" and "if" share one evaluator, Test, which
 * consumes its own words and answers with a Finding. The first command that needs the game starts
 * it. Errors in the log are gathered by a listener and thrown later by CheckLog, and Run adds the
 * script name and line number to whatever a line throws, then stops or goes on.
 */
#include "drive/Script.h"

#include "app/StandIns.h"
#include "core/containers/Ranges.h"
#include "core/text/Strings.h"
#include "drive/Board.h"
#include "drive/Ledger.h"
#include "drive/Members.h"
#include "drive/Monkey.h"
#include "drive/Player.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/menus/DefaultMenu.h"

#include <iomanip>
#include <sstream>

namespace {

constexpr float LongestWaitSeconds = 30;
// Qa reads the configuration under this name without an extension, and adds the changed text under
// the same name with ".json".
const std::string QaConfig = "Config/Production";
/// How far from the middle each finger of a pinch lands.
constexpr float PinchSpreadPixels = 80;

/// Whether `name` fits `pattern`, in which "*" stands for any run of characters.
bool Fits(std::string_view pattern, std::string_view name) {
    // Only the first star is handled here; the recursion deals with any later ones.
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == name;
    if (!name.starts_with(pattern.substr(0, star)))
        return false;
    // Tries every length for the star, from nothing to the whole remainder. "save*.json" against
    // "save1.json" fails at 4, where "1.json" is left, and fits at 5. The prefix test above
    // guarantees that the name has at least `star` characters, and substr accepts a start equal to
    // the size, so no call here throws.
    for (std::size_t from = star; from <= name.size(); ++from) {
        if (Fits(pattern.substr(star + 1), name.substr(from)))
            return true;
    }
    return false;
}

/// Whether some file or folder under `folder` fits `path`, whose parts may hold "*".
bool AnyFits(const std::filesystem::path& folder, const std::filesystem::path& path) {
    // The end of the recursion: every part of the path has found its match.
    if (path.empty())
        return true;
    const std::string first = path.begin()->string();
    const std::filesystem::path rest = path.lexically_relative(*path.begin());
    // A path relative to itself is ".", so after the last part "." has to become an empty path, or
    // the recursion would go on to look for an entry of that name.
    const std::filesystem::path restOrNothing = rest == "." ? std::filesystem::path() : rest;
    // A part without a star is looked up directly; listing the folder is needed just for patterns.
    // Each part is matched against one entry name, so a star never reaches across a folder
    // boundary.
    if (first.find('*') == std::string::npos)
        return std::filesystem::exists(folder / first) && AnyFits(folder / first, restOrNothing);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    // A folder that cannot be opened gives an iterator already at its end, and so counts as having
    // no match.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (Fits(first, entry.path().filename().string()) && AnyFits(entry.path(), restOrNothing))
            return true;
    }
    return false;
}

// Drops the "(Clone)" mark from the object's name, so that scripts can name a window without it.
std::string WindowName(const DefaultMenu& window) {
    return Strings::Replace(window.Owner().Name(), "(Clone)", "");
}

// Windows whose owner is doomed are left out, so a window that is on its way out no longer
// satisfies "window".
std::vector<DefaultMenu*> OpenWindows() {
    std::vector<DefaultMenu*> windows = SceneManager::FindAll<DefaultMenu>();
    std::erase_if(windows, [](const DefaultMenu* window) { return window->Owner().IsDoomed(); });
    return windows;
}

/// The middle of the frontmost object that has that name or end of a path, or a label with those words.
std::optional<Vector2> ScreenCentreOf(std::string_view textOrName) {
    const std::vector<SceneObject*> objects = UiProbe::ShownObjectsCalled(textOrName);
    if (objects.empty())
        return std::nullopt;
    return RectTransform::Of(*objects.front()).ScreenRect().Center();
}

std::vector<std::string> WindowNames() {
    std::vector<std::string> names;
    for (const DefaultMenu* window : OpenWindows())
        names.push_back(WindowName(*window));
    return names;
}

} // namespace

/// The words of one line, taken from the front. Quotes hold a word together, and "#" begins a comment.
class Script::Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // std::ws skips blanks first, so "#" begins a comment only where a word would begin: a#b
        // stays one word, while a colour such as "#cc0000" has to be quoted. At the end of the
        // line peek makes good() false, which keeps trailing blanks from adding an empty word.
        for (std::string word; stream >> std::ws && stream.peek() != '#' && stream.good();) {
            // Noted before extraction because std::quoted strips the quotes, and Take and
            // NextIsNumber treat quoted words differently.
            const bool quoted = stream.peek() == '"';
            stream >> std::quoted(word);
            _words.push_back({word, quoted});
        }
    }

    bool IsEmpty() const { return _next == _words.size(); }
    bool NextIsQuoted() const { return !IsEmpty() && _words[_next].quoted; }
    // Tests whether there is a value, not what it is, so 0 counts as a number. A quoted "3" does
    // not, which lets a script name a label that consists of digits.
    bool NextIsNumber() const {
        return !IsEmpty() && !_words[_next].quoted && Strings::ParseDouble(_words[_next].text);
    }

    /// Takes the next word if it is that keyword.
    bool Take(std::string_view keyword) {
        // A quoted word is never a keyword, so tap "screen" looks for something called screen. On
        // a mismatch nothing is consumed, which is why callers can try one keyword after another.
        const bool matches = !IsEmpty() && !_words[_next].quoted && _words[_next].text == keyword;
        _next += matches ? 1 : 0;
        return matches;
    }

    std::string Text() {
        if (IsEmpty())
            throw DriveError("the line ends too soon");
        return _words[_next++].text;
    }

    double Number() {
        const std::string text = Text();
        const std::optional<double> number = Strings::ParseDouble(text);
        if (!number)
            throw DriveError(Format("\"{0}\" is no number", text));
        return *number;
    }

    // Cuts off any fraction, so 2.7 is read as 2.
    int Integer() { return static_cast<int>(Number()); }

    std::vector<std::string> Rest() {
        std::vector<std::string> rest;
        while (!IsEmpty())
            rest.push_back(Text());
        return rest;
    }

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::vector<Word> _words;
    // The position is part of the object, so a copy of Words is a bookmark: Tap looks ahead on
    // one, while Wait and Repeat go back to one to read the same words again.
    std::size_t _next = 0;
};

// A player whose game already runs is taken as started, so the first command does not start it
// over. The listener merely stores errors under the mutex; throwing is left to CheckLog, which
// runs at points that the script chooses.
Script::Script(Player& player, std::ostream& output, std::uint64_t seed)
    : _player(player),
      _output(output),
      _seed(seed),
      _started(player.game.IsRunning()),
      _logListener(Log::Subscribe([this](const LogEntry& entry) {
          const std::lock_guard lock(_errorsMutex);
          if (entry.IsError())
              _errors.push_back(entry.message);
      })) {}

Script::~Script() {
    // The hook set by KeepLedger captures this script, and the player outlives it, so the hook
    // must go before the ledger does. Without a ledger, afterFrame is not ours and stays as it is.
    if (_ledger)
        _player.afterFrame = nullptr;
}

void Script::Run(std::istream& lines, const std::string& name, OnFailure onFailure) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            // Reads like "name:3: tap Play: reason", with lines counted from 1 and blank and
            // comment lines included.
            const auto message = Format("{0}:{1}: {2}: {3}", name, number, Strings::Trim(line), error.what());
            if (onFailure == OnFailure::Stop)
                throw DriveError(message);
            _output << message << std::endl;
        }
    }
    // getline ends the loop both at the end of the input and on a read error; bad() tells the
    // second from the first.
    if (lines.bad())
        throw DriveError("cannot read " + name);
}

// A script that never needed the game still gets one start and one quit. The log is checked after
// quitting, so that errors logged during shutdown count as well.
void Script::Finish() {
    if (!_started)
        _player.Start();
    _player.game.Quit();
    CheckLog();
}

void Script::RunLine(const std::string& line) {
    Words words(line);
    if (words.IsEmpty())
        return;
    Execute(words);
    // Leftover words are noticed only after the command has run, so its effects have already
    // happened when this throws.
    if (!words.IsEmpty())
        throw DriveError(Format("\"{0}\" is one word too many", words.Text()));
    // Not reached when the command throws; errors logged until then stay stored for the next
    // check.
    CheckLog();
}

void Script::Execute(Words& words) {
    struct Command {
        std::string_view name;
        void (Script::*run)(Words&);
        // False for commands that may come before the first start, such as "qa", which even
        // refuses to run later. "repeat" and "if" leave it true, so a command wrapped in them
        // always finds the game started.
        bool needsGame = true;
    };
    static constexpr Command Commands[] = {
        {"wait", &Script::Wait},
        {"skip", &Script::Skip},
        {"tap", &Script::Tap},
        {"drag", &Script::Drag},
        {"wheel", &Script::Wheel},
        {"pinch", &Script::Pinch},
        {"merge", &Script::Merge},
        {"spawn", &Script::Spawn},
        {"type", &Script::Type},
        {"back", &Script::Back},
        {"pause", &Script::Pause},
        {"resume", &Script::Resume},
        {"restart", &Script::Restart},
        {"kill", &Script::Kill},
        {"print", &Script::Print},
        {"expect", &Script::Expect},
        {"call", &Script::Call},
        {"screenshot", &Script::Screenshot},
        {"monkey", &Script::Monkey},
        {"repeat", &Script::Repeat},
        {"if", &Script::If},
        {"allow-error", &Script::AllowError, false},
        {"size", &Script::Size, false},
        {"server", &Script::Server, false},
        {"truncate", &Script::Truncate},
        {"qa", &Script::Qa, false},
        {"ledger", &Script::KeepLedger, false},
        {"chance", &Script::Chance},
        {"note", &Script::Note},
    };

    const std::string name = words.Text();
    const Command* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands))
        throw DriveError(Format("there is no command \"{0}\"", name));
    // The exchange happens only for commands that need the game, and marks it started before Start
    // runs, so a start that throws is not tried again by the next command. The check that follows
    // reports errors of the start before the command acts.
    if (command->needsGame && !std::exchange(_started, true)) {
        _player.Start();
        CheckLog();
    }
    (this->*command->run)(words);
}

void Script::CheckLog() {
    const std::lock_guard lock(_errorsMutex);
    // The exchange empties the list before anything is thrown, so no error is reported twice. When
    // several are unexpected, the first one is thrown and stands for the batch.
    for (const std::string& error : std::exchange(_errors, {})) {
        if (std::ranges::none_of(_allowedErrors,
                                 [&](const auto& allowed) { return Strings::Contains(error, allowed); }))
            throw DriveError("the log has an error: " + error);
    }
}

void Script::Wait(Words& words) {
    if (!words.Take("until"))
        return _player.RunSeconds(static_cast<float>(words.Number()));

    // Test consumes words, so every poll has to begin again from this copy. Assigning it back to
    // `words` also leaves the position behind the condition after success, and RunLine then finds
    // nothing left over. A malformed condition throws at the first poll instead of waiting out the
    // time.
    const Words condition = words;
    const auto holds = [&] { return Test(words = condition).holds; };
    if (!_player.RunUntil(holds, LongestWaitSeconds))
        throw DriveError(
            Format("still found {0} after {1} seconds", Test(words = condition).found, LongestWaitSeconds));
}

void Script::Skip(Words& words) {
    _player.SkipSeconds(words.Number());
}

// Accepts either "item" and a name, which gives the cell where that item is now, or two integers,
// x before y.
Vector2Int Script::ReadCell(Words& words) {
    if (words.Take("item"))
        return Board::ItemNamed(words.Text()).GetGridPoint();
    const int x = words.Integer();
    return {x, words.Integer()};
}

void Script::Tap(Words& words) {
    if (words.Take("screen")) {
        const int x = words.Integer();
        _player.TapAt({x, words.Integer()});
    } else if (words.Take("flyer")) {
        Board::TapFlyer(_player, false);
    } else if (words.Take("video-flyer")) {
        Board::TapFlyer(_player, true);
    } else if (words.Take("offer")) {
        _player.TapAt(Board::PointOnFloating(_player, "offer"));
    } else if (words.Take("ready")) {
        _player.TapAt(Board::PointOnReadyBubble(_player, ReadCell(words)));
    } else if (words.Take("bubble")) {
        // "item" is tried on a copy, because ReadCell must still find it. Thus tap 3 4 and tap
        // item Key go to a cell, while tap "3" falls through to the label.
        _player.TapAt(Board::PointOnFloating(_player, "bubble"));
    } else if (Words ahead = words; words.NextIsNumber() || ahead.Take("item")) {
        Board::Tap(_player, ReadCell(words));
    } else {
        const std::string textOrName = words.Text();
        if (words.Take("in"))
            _player.TapInRow(textOrName, words.Text());
        else
            _player.Tap(textOrName);
    }
}

void Script::Drag(Words& words) {
    for (const char* floating : {"offer", "bubble"}) {
        if (words.Take(floating))
            return Board::DragFloating(_player, floating, ReadCell(words));
    }
    // The same two pairs are read either way; "screen" only decides whether they are passed on as
    // screen points or as board cells.
    const bool onScreen = words.Take("screen");
    const Vector2Int from = ReadCell(words);
    const Vector2Int to = ReadCell(words);
    onScreen ? _player.Drag(from, to) : Board::Drag(_player, from, to);
}

void Script::Wheel(Words& words) {
    _player.Send(WheelEvent{{0, static_cast<float>(words.Number())}});
}

void Script::Pinch(Words& words) {
    const Vector2Int cell = ReadCell(words);
    const std::optional<Vector2> centre = Board::InView(cell);
    if (!centre)
        throw DriveError(Format("the cell {0} is out of view", cell));
    const double factor = words.Number();
    if (factor <= 0)
        throw DriveError("fingers cannot end less than nothing apart");
    _player.Pinch(*centre, PinchSpreadPixels, static_cast<float>(factor));
}

void Script::Merge(Words& words) {
    Board::Merge(_player, words.Text());
}

void Script::Spawn(Words& words) {
    // Tells "spawn 3 Key near 4 5" from "spawn Key 4 5". An item whose name is a number has to be
    // quoted to be taken as a name.
    if (words.NextIsNumber()) {
        const int count = words.Integer();
        const std::string name = words.Text();
        if (!words.Take("near"))
            throw DriveError("spawn with a count needs \"near\" and a cell");
        return Board::SpawnJoined(name, count, ReadCell(words));
    }
    const std::string name = words.Text();
    Board::Spawn(name, ReadCell(words));
}

void Script::Type(Words& words) {
    // Each Send runs a frame, so the text has been delivered a frame before Enter follows.
    _player.Send(TextEvent{words.Text()});
    if (words.Take("enter"))
        _player.Send(KeyEvent{Key::Enter});
}

void Script::Back(Words&) {
    _player.Send(KeyEvent{Key::Back});
}

void Script::Pause(Words&) {
    _player.Pause();
}

void Script::Resume(Words&) {
    _player.Resume();
}

void Script::Restart(Words&) {
    _player.Restart();
}

void Script::Kill(Words&) {
    // Start drops the running game without letting it save, whereas Restart quits it first.
    _player.Start();
}

void Script::Print(Words& words) {
    if (words.Take("board"))
        _output << Board::Describe();
    else if (words.Take("windows"))
        _output << Strings::Join(WindowNames(), " | ") << '\n';
    else if (words.Take("point"))
        _output << ToText(Vector2Int(Board::ScreenPointOf(ReadCell(words)))) << '\n';
    else if (words.Take("texts"))
        _output << Strings::Join(UiProbe::VisibleTexts(), " | ") << '\n';
    else if (words.Take("hidden"))
        _output << Board::DescribeHidden(false) << '\n';
    else
        _output << Members::TextOf(Members::Read(words.Text())) << '\n';
    // Makes the output visible at once, even if a later command ends the process.
    _output.flush();
}

void Script::Expect(Words& words) {
    // Looks once, at this moment; "wait until" is the form that gives a condition time to come
    // true.
    if (const Finding finding = Test(words); !finding.holds)
        throw DriveError("found " + finding.found);
}

Script::Finding Script::Test(Words& words) const {
    if (words.Take("no")) {
        const Finding finding = Test(words);
        // An undecided finding fails both ways. "expect no greyed Buy" with no Buy on the screen
        // does not pass, since nothing was there to judge.
        return {!finding.holds && finding.decided, finding.found, finding.decided};
    }
    if (words.Take("text"))
        return {UiProbe::ShowsText(words.Text()), Strings::Join(UiProbe::VisibleTexts(), " | ")};
    if (words.Take("widget")) {
        const UiProbe::TapTarget target = UiProbe::FindTapTarget(words.Text());
        return {target.point.has_value(), target.point ? "it within reach" : target.problem};
    }
    if (words.Take("colour")) {
        const std::string name = words.Text();
        const std::optional<Color> colour = Color::Parse(words.Text());
        if (!colour)
            throw DriveError("that is no colour such as \"#cc0000\" or red");
        std::vector<std::string> colours;
        for (const SceneObject* object : UiProbe::ShownObjectsCalled(name)) {
            if (const Text* label = object->GetComponent<Text>())
                colours.push_back(label->color.ToString());
        }
        if (colours.empty())
            return {false, Format("no label that reads or is named \"{0}\"", name), false};
        // Both sides are compared as ToString writes them, so it does not matter how the script
        // spells the colour. One matching label among several is enough.
        return {Contains(colours, colour->ToString()), Strings::Join(colours, " | ")};
    }
    if (words.Take("greyed")) {
        const std::string name = words.Text();
        const std::vector<SceneObject*> objects = UiProbe::ShownObjectsCalled(name);
        if (objects.empty())
            return {false, Format("nothing on the screen reads or is named \"{0}\"", name), false};
        const auto greyed =
            std::ranges::count_if(objects, [](const SceneObject* object) { return UiProbe::IsGreyed(*object); });
        // One greyed object suffices, so with "no" in front none of them may be greyed.
        return {greyed > 0, Format("{0} of {1} greyed", greyed, objects.size())};
    }
    if (words.Take("distance")) {
        const std::string from = words.Text();
        const std::string to = words.Text();
        const std::optional<Vector2> start = ScreenCentreOf(from);
        const std::optional<Vector2> end = ScreenCentreOf(to);
        // Compared before the missing-object check, so that the words are consumed and a malformed
        // comparison throws in either case. Centres at (100, 100) and (130, 140) read as 50, so "<
        // 60" holds.
        const Finding finding = Compare(start && end ? ToText(std::lround(glm::distance(*start, *end))) : "", words);
        if (!start || !end)
            return {false, Format("nothing on the screen reads or is named \"{0}\"", start ? to : from), false};
        return finding;
    }
    if (words.Take("window")) {
        const std::string name = words.Text();
        const auto isNamed = [&](const DefaultMenu* open) {
            // Either the object's name or its type's name will do, in full and with matching case;
            // the finding lists object names.
            return WindowName(*open) == name || open->GetType().Name() == name;
        };
        return {std::ranges::any_of(OpenWindows(), isNamed), Strings::Join(WindowNames(), " | ")};
    }
    if (words.Take("board"))
        return {Player::IsOnBoard(), Player::IsOnBoard() ? "the board" : "a level still loading"};
    if (words.Take("items"))
        return Compare(ToText(Board::ItemsNamed(words.Text()).size()), words);
    if (words.Take("cell")) {
        const BaseItemScript* item = Board::ItemAt(ReadCell(words));
        return Compare(item ? item->displayName : "", words);
    }
    if (words.Take("beside")) {
        const std::vector<BaseItemScript*> beside = Board::ItemsBeside(ReadCell(words));
        const std::string name = words.Text();
        std::vector<std::string> names;
        for (const BaseItemScript* item : beside)
            names.push_back(item->displayName);
        const bool found =
            std::ranges::any_of(beside, [&](const BaseItemScript* item) { return Board::IsNamed(*item, name); });
        return {found, names.empty() ? "nothing beside it" : Strings::Join(names, ", ") + " beside it"};
    }
    if (words.Take("file")) {
        const std::filesystem::path path = std::filesystem::path(words.Text()).lexically_normal();
        // After lexically_normal, ".." can remain only at the front of a relative path, so testing
        // the first part is enough: "saves/../../x" becomes "../x" and is refused, while
        // "saves/../x" becomes "x".
        if (path.is_absolute() || (!path.empty() && *path.begin() == ".."))
            throw DriveError("a file is named within the data folder");
        const bool exists = AnyFits(_player.platform.DataFolder(), path);
        return {exists, exists ? "the file" : "no such file"};
    }
    if (words.Take("shown")) {
        const std::optional<Vector2> point = Board::InView(ReadCell(words));
        return {point.has_value(), point ? "it at " + ToText(Vector2Int(*point)) : "it out of view"};
    }
    if (words.Take("ready")) {
        const bool reaches = Board::ReachesReadyBubble(ReadCell(words));
        return {reaches, reaches ? "a tap reaching its bubble" : "a tap that would not reach its bubble"};
    }
    if (words.Take("hidden")) {
        const std::string hidden = Board::DescribeHidden(true);
        // Holds when something is hidden, so the usual demand that every item in view can be
        // reached is written "expect no hidden".
        return {!hidden.empty(), hidden.empty() ? "every item in view within reach" : hidden};
    }
    if (words.Take("reaches")) {
        const bool reaches = Board::Reaches(ReadCell(words));
        return {reaches, reaches ? "a tap reaching it" : "a tap that would not reach it"};
    }
    if (words.Take("overlay")) {
        const std::vector<std::string> overlays = Board::OverlaysOn(ReadCell(words));
        // The wanted text is optional and must be quoted. In "if overlay 3 4 tap 3 4" the unquoted
        // "tap" has to stay for the command that follows.
        const std::string wanted = words.NextIsQuoted() ? words.Text() : "";
        const auto reads = [&](const std::string& shown) { return Strings::Contains(shown, wanted); };
        return {std::ranges::any_of(overlays, reads),
                overlays.empty() ? "no overlay" : "overlays that read \"" + Strings::Join(overlays, "\", \"") + "\""};
    }
    if (words.Take("bar")) {
        const std::string reading = Board::BarOn(ReadCell(words));
        // Compared first here too, so the words are used up whether or not there is a bar.
        const Finding finding = Compare(reading, words);
        return reading.empty() ? Finding{false, "no bar"} : finding;
    }
    if (words.Take("centred")) {
        const std::optional<Vector2> centre = Board::CentreOnGround();
        return {Board::IsCentredOnGround(), centre ? "the middle over " + ToText(*centre) : "no ground in the middle"};
    }
    if (words.Take("requests")) {
        const std::string path = words.Text();
        return Compare(ToText(_player.game.GetStandIns().server.Requests(path).size()), words);
    }
    if (words.Take("running"))
        return {_player.game.IsRunning(), _player.game.IsRunning() ? "a running game" : "a game that has ended"};
    if (words.Take("notified")) {
        const std::string text = words.Text();
        const auto& scheduled = _player.platform.notifications.scheduled;
        const auto mentions = [&](const LocalNotification& note) { return Strings::Contains(note.body, text); };
        return {std::ranges::any_of(scheduled, mentions), Format("{0} scheduled notifications", scheduled.size())};
    }
    if (words.Take("collected")) {
        const std::string text = words.Text();
        const auto records = _player.game.GetStandIns().server.collector.Records();
        const auto mentions = [&](const auto& record) {
            // Searches the values of a record's fields, not their names.
            return std::ranges::any_of(record,
                                       [&](const auto& field) { return Strings::Contains(field.second, text); });
        };
        return {std::ranges::any_of(records, mentions), Format("{0} records at the collector", records.size())};
    }
    // Whatever matched no keyword is read as a member path; one that equals a keyword has to be
    // quoted.
    const std::string path = words.Text();
    const std::string reading = Members::TextOf(Members::Read(path));
    if (!words.Take("rose"))
        return Compare(reading, words);
    const auto noted = _noted.find(path);
    // Throws instead of failing to hold, so "wait until" ends at once when the "note" was
    // forgotten.
    if (noted == _noted.end())
        throw DriveError(Format("{0} was not noted", path));
    const std::optional<double> now = Strings::ParseDouble(reading);
    // The difference goes through Compare like any reading: noted at 100 and now at 130, "rose >
    // 20" compares 30 with 20 and holds.
    const Finding finding = Compare(now ? ToText(*now - noted->second) : "", words);
    if (!now)
        return {false, Format("\"{0}\", which is no number", reading), false};
    return {finding.holds, Format("a rise of {0} from {1} to {2}", *now - noted->second, noted->second, reading)};
}

void Script::Note(Words& words) {
    const std::string path = words.Text();
    const std::string reading = Members::TextOf(Members::Read(path));
    const std::optional<double> number = Strings::ParseDouble(reading);
    if (!number)
        throw DriveError(Format("{0} reads \"{1}\", which is no number", path, reading));
    // Noting the same path again replaces the value, so a rise counts from the latest note.
    _noted[path] = *number;
}

// With ">" or "<" the comparison is strict and numeric, and a reading that is no number leaves it
// undecided. Without a sign the texts are compared, ignoring case, so a reading of "2" does not
// equal "2.0".
Script::Finding Script::Compare(const std::string& actual, Words& words) {
    const std::optional<double> number = Strings::ParseDouble(actual);
    for (const bool above : {true, false}) {
        if (!words.Take(above ? ">" : "<"))
            continue;
        const double bound = words.Number();
        if (!number)
            return {false, Format("\"{0}\", which is no number", actual), false};
        return {above ? *number > bound : *number < bound, actual};
    }
    return {Strings::EqualsIgnoreCase(actual, words.Text()), "\"" + actual + "\""};
}

void Script::Call(Words& words) {
    const std::string path = words.Text();
    // Takes all remaining words as arguments, so a call never ends with a word too many. The frame
    // after it lets the game act on the call before the log is checked.
    Members::Call(path, words.Rest());
    _player.RunFrames();
}

void Script::Screenshot(Words& words) {
    _player.SaveScreenshot(words.Text());
}

void Script::Monkey(Words& words) {
    const int actions = words.Integer();
    const int saveEvery = words.Take("saving") ? words.Integer() : 1;
    if (saveEvery < 1)
        throw DriveError("the monkey saves after one action or more");
    // The seed moves on with each use, so two monkeys in one script act on different seeds while
    // the script as a whole stays repeatable.
    RunMonkey(
        _player, actions, _seed++, [&] { CheckLog(); }, saveEvery);
}

void Script::Repeat(Words& words) {
    const int times = words.Integer();
    if (times < 0)
        throw DriveError("a command cannot be repeated fewer than 0 times");
    // Checked before the loop, so that a missing command is an error even when it would run 0
    // times.
    if (words.IsEmpty())
        throw DriveError("the line ends too soon");
    const Words command = words;
    for (int i = 0; i < times; ++i)
        Execute(words = command);
    // With 0 times the command never reads its words, and RunLine would otherwise complain about
    // them.
    words.Rest();
}

void Script::If(Words& words) {
    // Test stops right behind the condition, so what remains is the command, as in "if window Shop
    // tap Close". An undecided condition counts as not holding, and the command is then discarded
    // unread, even if it is misspelt.
    if (Test(words).holds)
        Execute(words);
    else
        words.Rest();
}

void Script::AllowError(Words& words) {
    // Matches as part of a message and lasts for the rest of the script. It does not start the
    // game, so it can also cover errors of the start itself.
    _allowedErrors.push_back(words.Text());
}

void Script::Size(Words& words) {
    const std::optional<Vector2Int> size = ParseSize(words.Text());
    if (!size)
        throw DriveError("that is no size such as 720x1280");
    _player.Send(ResizeEvent{*size});
}

void Script::Server(Words& words) {
    StandInServer& server = _player.game.GetStandIns().server;
    if (words.Take("stop"))
        return server.Stop();
    if (words.Take("start"))
        return server.Start();
    if (!words.Take("fail"))
        throw DriveError("the server can stop, start or fail");
    const std::string path = words.Text();
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // one call are evaluated, and the last Integer takes from the same words.
    const Fault fault = words.Take("no-token") ? Faults::WithoutToken() : Faults::Status(words.Integer());
    server.Script(path, fault, words.Integer());
}

void Script::Truncate(Words& words) {
    const std::filesystem::path path = std::filesystem::path(words.Text()).lexically_normal();
    const double bytes = words.Number();
    const std::filesystem::path file = _player.platform.DataFolder() / path;
    if (path.is_absolute() || (!path.empty() && *path.begin() == ".."))
        throw DriveError("a file is named within the data folder");
    if (!std::filesystem::is_regular_file(file))
        throw DriveError("the data folder has no such file");
    // The upper bound matters because resize_file would lengthen a file with zeros. A file of 100
    // bytes takes 0 to 100.
    if (bytes < 0 || bytes > static_cast<double>(std::filesystem::file_size(file)))
        throw DriveError("a file is cut to at most its own length");
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(bytes));
}

void Script::Chance(Words& words) {
    std::vector<float> values;
    while (!words.IsEmpty()) {
        const double value = words.Number();
        if (value < 0 || value > 1)
            throw DriveError(Format("a chance of {0} is not from 0 to 1", value));
        // Values are collected first and queued together, so a bad one later in the line leaves
        // the queue untouched.
        values.push_back(static_cast<float>(value));
    }
    if (values.empty())
        throw DriveError("the line ends too soon");
    _player.platform.random.QueueValues(values);
}

void Script::Qa(Words&) {
    if (_started)
        throw DriveError("a build is chosen before the game starts");
    // A QA build is the shipped configuration with its QA flag set.
    ContentFiles& files = _player.game.Files();
    std::string config = files.Read(QaConfig);
    const std::size_t brace = config.find('{');
    if (brace == std::string::npos)
        throw DriveError(QaConfig + " is no object");
    // Turns {"a": 1} into {"_isQABuild": true,"a": 1}. The comma relies on the object having at
    // least one member already.
    config.insert(brace + 1, "\"_isQABuild\": true,");
    files.Add(QaConfig + ".json", config);
}

void Script::KeepLedger(Words&) {
    if (_ledger)
        throw DriveError("the ledger is kept already");
    // The ledger must exist before the hook that uses it. The command does not start the game, so
    // when it comes first, the frames of the start are observed too. The hook replaces whatever
    // afterFrame held.
    _ledger = std::make_unique<Ledger>(_output);
    _player.afterFrame = [this] { _ledger->Observe(_player.platform.clock.UtcNow()); };
}
