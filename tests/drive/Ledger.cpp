/*
 * Turns a running game into a table of economy rows, one for each newly finished quest. Observe
 * does the watching: it adds up the changes in energy between the frames it sees, queues new
 * quests in _pending and counts quiet frames. When the queue is due, Take writes its rows and
 * starts the sums afresh for the next span. Heading and Line must keep the same column widths, or
 * the table no longer lines up.
 */
#include "drive/Ledger.h"

#include "core/text/Format.h"
#include "drive/Player.h"
#include "engine/scene/SceneManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/QuestManager.h"

#include <algorithm>
#include <ostream>

namespace {

// A window whose owner is already doomed can still be found, but it no longer holds a row back.
bool IsCelebrating() {
    return std::ranges::any_of(SceneManager::FindAll<CelebrationMenu>(),
                               [](const CelebrationMenu* window) { return !window->Owner().IsDoomed(); });
}

} // namespace

Ledger::Ledger(std::ostream& output) : _output(output) {}

std::string Ledger::Heading() {
    return Format("{0,-22} {1,5} {2,7} {3,4} {4,6} {5,6} {6,6} {7,6} {8,5} {9,7}", "quest", "level", "energy", "cap",
                  "lowest", "spent", "gained", "gold", "gems", "minutes");
}

std::string Ledger::Line(const Row& row) {
    return Format("{0,-22} {1,5} {2,7} {3,4} {4,6} {5,6} {6,6} {7,6} {8,5} {9,7:0}", row.quest, row.level, row.energy,
                  row.maxEnergy, row.lowestEnergy, row.spent, row.gained, row.gold, row.gems, row.minutes);
}

void Ledger::Observe(DateTime now) {
    // A frame off the board is skipped whole and the sums stay as they were. An energy change over
    // such a gap is counted at the next frame that passes.
    if (!Player::IsOnBoard() || !AppInterface::QuestManager || !AppInterface::EnergyManager ||
        !AppInterface::CurrencyManager || !AppInterface::PlayerLevelManager)
        return;
    const int energy = AppInterface::EnergyManager->CurrentEnergy();
    // On the first frame _lastEnergy becomes the current energy, so the difference below is zero
    // and the opening stock does not count as gained.
    if (!std::exchange(_started, true)) {
        // What was collected before the ledger looked belongs to an earlier game.
        _start = now;
        _lowestEnergy = _lastEnergy = energy;
        const std::vector<std::string>& past = AppInterface::QuestManager->PastQuests();
        _seenQuests.insert(past.begin(), past.end());
        _output << Heading() << '\n';
    }
    // A fall from 50 to 43 adds 7 to _spent, and a rise from 43 to 45 adds 2 to _gained. Only the
    // net change between two observed frames is seen.
    _lowestEnergy = std::min(_lowestEnergy, energy);
    (energy < _lastEnergy ? _spent : _gained) += std::abs(energy - _lastEnergy);
    _lastEnergy = energy;

    std::vector<std::string> collected;
    for (const std::string& quest : AppInterface::QuestManager->PastQuests()) {
        if (_seenQuests.insert(quest).second)
            collected.push_back(quest);
    }
    // A collection before the last one settled: the last one's reward is in.
    if (!collected.empty() && !_pending.empty())
        Take(now);
    _pending.insert(_pending.end(), collected.begin(), collected.end());

    const bool still = !IsCelebrating() && !AppInterface::UIManager->AreDoobersUnderway();
    // One restless frame sets the count back to zero, so the quiet frames must follow one another
    // without a break.
    _settledFrames = still && collected.empty() ? _settledFrames + 1 : 0;
    if (!_pending.empty() && _settledFrames >= SettledFrames)
        Take(now);
}

void Ledger::Take(DateTime now) {
    const EnergyManager& energy = *AppInterface::EnergyManager;
    // The queue is emptied before the loop. Quests taken together get the same sums, which are
    // reset only after the last of them.
    for (const std::string& quest : std::exchange(_pending, {})) {
        Row row{quest,
                AppInterface::PlayerLevelManager->CurrentLevel(),
                energy.CurrentEnergy(),
                energy.ActualMaxEnergy(),
                _lowestEnergy,
                _spent,
                _gained,
                AppInterface::CurrencyManager->GoldAmount(),
                AppInterface::CurrencyManager->GemsAmount(),
                (now - _start).TotalMinutes()};
        _output << Line(row) << '\n';
        _rows.push_back(std::move(row));
    }
    _output.flush();
    _lowestEnergy = energy.CurrentEnergy();
    _spent = _gained = 0;
}
