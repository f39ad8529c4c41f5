/*
 * Keeps one registry from names to components for the whole game, through which other code finds
 * objects. With `registeredWhenInactive` a component enters at creation and leaves at destruction;
 * otherwise enabling and disabling it do this. The registry has one holder for a name, so a later
 * one displaces the earlier, which is not put back when the later one leaves.
 */
#include "game/foundation/util/ObjectUniqueName.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"

DESCRIBE(ObjectUniqueName)
    .Field("uniqueName", &ObjectUniqueName::uniqueName)
    .Field("registeredWhenInactive", &ObjectUniqueName::registeredWhenInactive)
    .Property("UniqueName", &ObjectUniqueName::UniqueName, &ObjectUniqueName::SetUniqueName);

DESCRIBE(PrintUniqueNames).Method("Print", &PrintUniqueNames::Print);

GameStatic<ObjectUniqueName::Registry> ObjectUniqueName::_objects;

SceneObject* ObjectUniqueName::GetObject(const std::string& name) {
    const ObjectUniqueName* holder = _objects.GetOr(name);
    return holder ? &holder->Owner() : nullptr;
}

bool ObjectUniqueName::TryGetObject(const std::string& name, SceneObject*& object) {
    object = GetObject(name);
    return object != nullptr;
}

void ObjectUniqueName::SetUniqueName(const std::string& name) {
    if (name == uniqueName)
        return;
    // Has to come before the name changes, because the entry is looked up by the current
    // `uniqueName`.
    Deregister();
    uniqueName = name;
    Register();
}

void ObjectUniqueName::OnCreated() {
    if (registeredWhenInactive)
        Register();
}

void ObjectUniqueName::OnEnabled() {
    if (!registeredWhenInactive)
        Register();
}

void ObjectUniqueName::OnDisabled() {
    if (!registeredWhenInactive)
        Deregister();
}

void ObjectUniqueName::OnDestroyed() {
    // Removes the names that `OnDisabled` leaves in place; for a name already removed it does
    // nothing.
    Deregister();
}

void ObjectUniqueName::Register() {
    if (!uniqueName.empty())
        _objects[uniqueName] = this;
}

void ObjectUniqueName::Deregister() {
    // Another component may have taken the name since, and its entry must survive when this one
    // leaves.
    if (_objects.GetOr(uniqueName) == this)
        _objects.Remove(uniqueName);
}

void PrintUniqueNames::Print() const {
    for (const auto& [name, holder] : ObjectUniqueName::Objects()) {
        // The entry may refer to a holder that no longer exists, which has no object to print.
        if (holder)
            Log::Info("Unique Name: {0} - Object: {1}", name, holder->Owner().Name());
    }
}
