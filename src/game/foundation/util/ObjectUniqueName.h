#pragma once

#include "core/containers/OrderedMap.h"
#include "engine/scene/Component.h"

/// Makes its object findable by a name, for the tutorial and for flying icons. The last to register a name has it.
class ObjectUniqueName : public Component {
public:
    using Registry = OrderedMap<std::string, Ref<ObjectUniqueName>>;

    /// Null if nothing has that name.
    static SceneObject* GetObject(const std::string& name);
    static bool TryGetObject(const std::string& name, SceneObject*& object);
    static const Registry& Objects() { return _objects; }

    /// The name by which tutorials and flying icons find the object; setting it registers the new name.
    const std::string& UniqueName() const { return uniqueName; }
    void SetUniqueName(const std::string& name);

    /// The name by which tutorials and flying icons find the object; empty registers none.
    std::string uniqueName;
    /// Keeps the name for its whole life rather than only while it is active.
    bool registeredWhenInactive = false;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Register();
    void Deregister();

    static GameStatic<Registry> _objects;
};

/// Lists the unique names in the log.
class PrintUniqueNames : public Component {
public:
    /// Writes every registered name and its object to the log.
    void Print() const;
};
