#pragma once

#include "game/menus/DefaultMenu.h"

/// The window in which the player fills the decoration cells.
class DesignWindow : public DefaultMenu {
public:
    /// On while the window shows. Items cannot be dragged then, and their overlays hide.
    static inline GameStatic<bool> IsDesignMode;

    /// The cell of the slot that was chosen last.
    const std::optional<Vector2Int>& SelectedSlot() const { return _selectedSlot; }

private:
    std::optional<Vector2Int> _selectedSlot;
};
