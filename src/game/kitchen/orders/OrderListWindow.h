#pragma once

#include "game/menus/DefaultMenu.h"

/// The open orders of every customer.
class OrderListWindow : public DefaultMenu {};
