#pragma once

#include "core/time/DateTime.h"

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

/// Keeps the economy's curve: the player's level, energy, gold and gems at the end of every quest, once its reward
/// and any level-up it brought have landed. Watches the running game frame by frame, across restarts.
class Ledger {
public:
    struct Row {
        std::string quest;
        int level = 0;
        int energy = 0;
        int maxEnergy = 0;
        /// The least energy held since the row before.
        int lowestEnergy = 0;
        /// Energy spent and energy gained since the row before.
        int spent = 0;
        int gained = 0;
        int gold = 0;
        int gems = 0;
        /// Since the first frame that the ledger saw, with the clock's skips.
        double minutes = 0;
    };

    /// The row is written to `output` as soon as it is taken.
    explicit Ledger(std::ostream& output);

    /// Looks at the game after a frame, at the device's time `now`.
    void Observe(DateTime now);
    const std::vector<Row>& Rows() const { return _rows; }

    static std::string Heading();
    static std::string Line(const Row& row);

private:
    /// A row is taken once the game has stood still this many frames after a quest's collection.
    static constexpr int SettledFrames = 60;

    void Take(DateTime now);

    std::ostream& _output;
    std::set<std::string> _seenQuests;
    /// Collected and not yet written, in order.
    std::vector<std::string> _pending;
    int _settledFrames = 0;
    int _lowestEnergy = 0;
    int _lastEnergy = 0;
    int _spent = 0;
    int _gained = 0;
    bool _started = false;
    DateTime _start;
    std::vector<Row> _rows;
};
