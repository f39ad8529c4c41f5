#pragma once

#include "core/object/FunctionRef.h"

#include <cstdint>

class Player;

/// Does that many random things that a player could do. After each it calls `check`, and throws if the board is
/// no longer sound.
void RunMonkey(Player& player, int actions, std::uint64_t seed, FunctionRef<void()> check);
