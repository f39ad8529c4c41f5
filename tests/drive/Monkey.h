#pragma once

#include "core/object/FunctionRef.h"

#include <cstdint>

class Player;

/// Does that many random things that a player could do, leaving out the debug entries that end the game or log an
/// error on purpose. After each it calls `check`, and throws if the board or the wallet is no longer sound. Every
/// `saveEvery` actions it also saves, as `CheckSave` does.
void RunMonkey(Player& player, int actions, std::uint64_t seed, FunctionRef<void()> check, int saveEvery = 1);

/// Throws unless each item stands on cells of its own and has an instance id of its own.
void CheckBoard();
/// Throws unless every balance in the wallet is zero or more.
void CheckWallet();
/// Saves, and throws unless the game's records read back the same and each file is there and can be read.
void CheckSave();
