#pragma once

#include "game/menus/DefaultMenu.h"

/// The items that travel home with the player.
class BoatStorageMenu : public DefaultMenu {};
