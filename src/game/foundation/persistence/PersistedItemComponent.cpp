/*
 * Decides the key and the place of records whose component may sit on a board item. On an item the
 * record is left to the item; elsewhere the "maybe" variant registers itself in the level's file.
 */
#include "game/foundation/persistence/PersistedItemComponent.h"

#include "game/foundation/persistence/PersistedObject.h"

std::string UntypedPersistedItemComponent::ID() const {
    return GetType().FullName();
}

PersistedObjectRegistrationMode UntypedPersistedItemComponent::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Manual;
}

std::string UntypedPersistedMaybeItemComponent::ID() const {
    return _id.empty() ? UntypedPersistedItemComponent::ID() : _id;
}

PersistedObjectRegistrationMode UntypedPersistedMaybeItemComponent::RegistrationMode() const {
    return BaseItem() ? PersistedObjectRegistrationMode::Manual : PersistedObjectRegistrationMode::Level;
}

void UntypedPersistedMaybeItemComponent::OnCreated() {
    // On an item _id stays empty, so ID falls back to the class name.
    if (BaseItem())
        return;
    _id = LevelScopedID(*this);
    // Off a board item it keeps its own record, which the item variant skips.
    RecordKeeper::LoadState(); // NOLINT(bugprone-parent-virtual-call)
}
