#pragma once

#include "game/board/items/BaseItemTappableUI.h"
#include "game/foundation/persistence/PersistedItemComponent.h"

class DefaultMenu;
class ItemTapMenu;

/// Opens a menu when its item is tapped, for a component that keeps a saved record of its own.
class UntypedPersistedTapToOpenMenu : public UntypedPersistedItemComponent, public BaseItemTappableUI {
public:
    /// A bound menu is given this component, and an `ItemTapMenu` the item.
    void DidTapItemUi() override;
    /// The menu that it opened last.
    const Ref<DefaultMenu>& CreatedMenu() const { return _createdMenu; }

    /// The window to open.
    Ref<DefaultMenu> menuTemplate;

private:
    Ref<DefaultMenu> _createdMenu;
};

/// Opens a menu when its item is tapped.
class TapToOpenMenu : public ItemComponent, public BaseItemTappableUI {
public:
    /// The same for a component with a saved record `T`.
    template <class T>
    using Persisted = WithRecord<T, UntypedPersistedTapToOpenMenu>;

    void DidTapItemUi() override;
    /// The menu that it opened last.
    const Ref<ItemTapMenu>& CreatedMenu() const { return _createdMenu; }

    /// The window to open; it is given the item.
    Ref<ItemTapMenu> menuTemplate;

private:
    Ref<ItemTapMenu> _createdMenu;
};
