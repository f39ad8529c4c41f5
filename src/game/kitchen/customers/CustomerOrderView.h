#pragma once

#include "core/object/Event.h"
#include "engine/scene/Component.h"

class Recipe;

/// The card of one customer's order, or of a bare recipe with what it pays.
class CustomerOrderView : public Component {
public:
    void Populate(Recipe& recipe, Action craftButtonClicked);
};
