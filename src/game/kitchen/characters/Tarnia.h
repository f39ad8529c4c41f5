#pragma once

#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/items/ItemComponent.h"

/// The cook character.
class Tarnia : public ItemComponent, public BaseItemTappableUI {
public:
    /// The cook that was enabled last, or null.
    static Tarnia* instance();

    void PlayIntroAnimation();
};
