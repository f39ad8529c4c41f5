#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;

/// One behaviour of a board item.
class ItemComponent : public Component {
public:
    /// The item on the same object; empty if there is none.
    const Ref<BaseItemScript>& BaseItem() const;

private:
    mutable Ref<BaseItemScript> _baseItem;
};
