#pragma once

#include "game/board/items/BaseItemScript.h"

/// The item nearest to `point` among those that `qualifies` accepts, the first of equals; null if there is none.
BaseItemScript* NearestItem(const std::vector<BaseItemScript*>& items, Vector3 point,
                            FunctionRef<bool(const BaseItemScript&)> qualifies);
