#pragma once

#include "game/menus/DefaultMenu.h"

class BaseItemScript;

/// A window that a tap on an item opens.
class ItemTapMenu : public DefaultMenu {
public:
    /// An override calls this first, and then fills the window.
    virtual void OpenWithItem(BaseItemScript& item);

    /// The item whose window this is.
    const Ref<BaseItemScript>& Item() const { return _item; }
    void SetItem(BaseItemScript* item);

private:
    Ref<BaseItemScript> _item;
};
