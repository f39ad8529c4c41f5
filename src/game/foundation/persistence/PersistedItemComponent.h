#pragma once

#include "game/board/items/ItemComponent.h"
#include "game/foundation/persistence/RecordKeeper.h"

class UntypedPersistedItemComponent : public ItemComponent, public RecordKeeper {
public:
    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;

    using RecordKeeper::LoadState;
    /// The item loads its components.
    void LoadState() override {}
};

class UntypedPersistedMaybeItemComponent : public UntypedPersistedItemComponent {
public:
    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;

protected:
    void OnCreated() override;

private:
    /// Empty on an item.
    std::string _id;
};

/// A component of a board item whose record `T` is kept inside the item's, under the full name of its class.
template <class T>
class PersistedItemComponent : public WithRecord<T, UntypedPersistedItemComponent> {};

/// The same on an item; anywhere else in a level it is saved as a `PersistedComponent` is.
template <class T>
class PersistedMaybeItemComponent : public WithRecord<T, UntypedPersistedMaybeItemComponent> {};
