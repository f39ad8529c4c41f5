#pragma once

#include "engine/scene/Routine.h"

class BaseItemScript;

/// What the cheat menu does to the current level. Between levels they do nothing.
namespace BoardCheats {

/// Places one near the camera. Null if there is no room, and for a decoration, which goes into storage.
BaseItemScript* CreateItem(BaseItemScript& itemPrefab);
void CreateCustomer(BaseItemScript& customerPrefab, BaseItemScript& wanted);
void CreateMergeBonus(BaseItemScript& itemPrefab);
void KillCustomers();
void PlayTruckUnlock();
void ResetLevel();
/// Returns the seconds that the merges take to play.
float MergeAllItems();
void TapAllItems();
/// Merges and collects until the board no longer changes.
Routine PowerMerge();

} // namespace BoardCheats
