#pragma once

#include "game/foundation/IManager.h"
#include "game/foundation/binding/Observable.h"
#include "game/foundation/persistence/RecordKeeper.h"

/// A component that registers its record when it is created.
class UntypedPersistedObject : public ObservableComponent, public RecordKeeper {
protected:
    void OnCreated() override;
};

class UntypedPersistedManager : public UntypedPersistedObject, public IManager {
public:
    void Initialize() override {}
    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;

protected:
    /// Start-up registers a manager, after `Initialize`.
    void OnCreated() override {}
};

class UntypedPersistedComponent : public UntypedPersistedObject {
public:
    std::string ID() const override { return _id; }
    PersistedObjectRegistrationMode RegistrationMode() const override;

protected:
    void OnCreated() override;

private:
    std::string _id;
};

/// The key of a component in its level's file: "Level/Board/Bubble/_ItemOverflowBubble".
std::string LevelScopedID(const Component& component);

/// A component with a saved record `T`. A subclass says where that is kept: `ID` and `RegistrationMode`.
template <class T>
class PersistedObjectBase : public WithRecord<T, UntypedPersistedObject> {};

/// A manager whose record is in the main file, under the full name of its class.
template <class T>
class PersistedManager : public WithRecord<T, UntypedPersistedManager> {};

/// A component of a level whose record is in that level's file, under its path in the scene.
template <class T>
class PersistedComponent : public WithRecord<T, UntypedPersistedComponent> {};
