#pragma once

#include "core/log/Log.h"
#include "core/maths/Vectors.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class Ledger;
class Player;

/// Runs the commands of a drive script; docs/testing.md lists them. A command that fails, or that leaves an error in
/// the log which no `allow-error` covers, throws a `DriveError`.
class Script {
public:
    Script(Player& player, std::ostream& output, std::uint64_t seed = 1);
    ~Script();

    /// What a failed command does: end the run, or be reported and let the next line go on (someone typing at the
    /// game keeps it).
    enum class OnFailure { Stop, Report };

    /// Starts the game before the first command that needs it. An error names `name` and the line.
    void Run(std::istream& lines, const std::string& name, OnFailure onFailure = OnFailure::Stop);
    /// Quits the game, and answers for what that logs.
    void Finish();

private:
    class Words;
    /// Whether something is so, and what was found. A comparison with what is no number is undecided: neither it
    /// nor its opposite holds.
    struct Finding {
        bool holds;
        std::string found;
        bool decided = true;
    };

    void RunLine(const std::string& line);
    void Execute(Words& words);
    void CheckLog();

    void Wait(Words& words);
    void Skip(Words& words);
    void Tap(Words& words);
    void Drag(Words& words);
    void Wheel(Words& words);
    void Pinch(Words& words);
    void Merge(Words& words);
    void Spawn(Words& words);
    void Type(Words& words);
    void Back(Words& words);
    void Pause(Words& words);
    void Resume(Words& words);
    void Restart(Words& words);
    void Kill(Words& words);
    void Print(Words& words);
    void Expect(Words& words);
    void Call(Words& words);
    void Screenshot(Words& words);
    void Monkey(Words& words);
    void AllowError(Words& words);
    void Size(Words& words);
    void Server(Words& words);
    void Truncate(Words& words);
    void Qa(Words& words);
    void KeepLedger(Words& words);
    void Chance(Words& words);
    void Note(Words& words);
    void Repeat(Words& words);
    void If(Words& words);

    Finding Test(Words& words) const;
    static Finding Compare(const std::string& actual, Words& words);
    static Vector2Int ReadCell(Words& words);

    Player& _player;
    std::ostream& _output;
    std::uint64_t _seed;
    bool _started = false;
    std::vector<std::string> _allowedErrors;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    LogSubscription _logListener;
    std::unique_ptr<Ledger> _ledger;
    /// What `note` read, by member.
    std::map<std::string, double> _noted;
};
