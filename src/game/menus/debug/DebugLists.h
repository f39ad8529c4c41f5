#pragma once

#include "game/menus/debug/DebugMenu.h"

/// Entries that both kinds of debug menu offer.
namespace DebugLists {

std::vector<DebugMenuData> Levels();
/// First the files of the save folder, then the built-in states.
std::vector<DebugMenuData> Saves();

} // namespace DebugLists
