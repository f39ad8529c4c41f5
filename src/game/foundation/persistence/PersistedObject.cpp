/*
 * Gives managers, level components and other saved objects their keys, their files and their
 * moment of registration.
 */
#include "game/foundation/persistence/PersistedObject.h"

#include "game/foundation/util/TransformUtil.h"

std::string LevelScopedID(const Component& component) {
    // The key depends on the scene path and class name, so renaming or moving the object cuts it
    // off from its existing record.
    return TransformUtil::GetScenePath(component.Owner()) + "_" + component.GetType().Name();
}

void UntypedPersistedObject::OnCreated() {
    LoadState();
}

std::string UntypedPersistedManager::ID() const {
    return GetType().FullName();
}

PersistedObjectRegistrationMode UntypedPersistedManager::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Global;
}

PersistedObjectRegistrationMode UntypedPersistedComponent::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Level;
}

void UntypedPersistedComponent::OnCreated() {
    // The key must be set before the base call registers the record.
    _id = LevelScopedID(*this);
    UntypedPersistedObject::OnCreated();
}
