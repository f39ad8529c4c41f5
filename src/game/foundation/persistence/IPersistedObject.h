#pragma once

#include "core/object/Event.h"
#include "core/reflection/Value.h"

enum class PersistedObjectRegistrationMode {
    /// An owner keeps the state inside its own record.
    Manual,
    /// In the main file.
    Global,
    /// In the file of the level that the object stands in.
    Level,
};

/// An `Object` that owns one saved record. It changes the record in place and then raises `StateChanged`.
class IPersistedObject {
public:
    virtual ~IPersistedObject() = default;

    /// The live record.
    virtual Value State() const = 0;
    /// The record's key in its container.
    virtual std::string ID() const = 0;
    virtual PersistedObjectRegistrationMode RegistrationMode() const = 0;

    /// Registers with the persistence manager, which calls one of the next two.
    virtual void LoadState() = 0;
    /// Takes over a copy of a saved record.
    virtual void LoadState(const Value& loadedState) = 0;
    virtual void LoadDefaultState() = 0;

    Event<IPersistedObject&> StateChanged;
};
