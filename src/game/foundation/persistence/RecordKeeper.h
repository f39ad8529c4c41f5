#pragma once

#include "game/foundation/persistence/IPersistedObject.h"

/// The part of a persisted object that depends neither on its record's class nor on what kind of object it is.
class RecordKeeper : public IPersistedObject {
public:
    Value State() const override { return _state; }
    /// False until a record has been loaded or made.
    bool HasState() const { return _record != nullptr; }
    /// Call it after every change of the record.
    virtual void NotifyStateChanged();

    void LoadState() override;
    /// A record of another class is logged, and the default state is loaded in its place.
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;

protected:
    /// Throws while there is none.
    void* Record() const { return _record ? _record : ThrowNoRecord(); }

private:
    virtual const TypeInfo& RecordType() const = 0;

    void Adopt(Value state);
    [[noreturn]] void* ThrowNoRecord() const;

    Value _state;
    void* _record = nullptr;
};

/// Gives `Base`, a `RecordKeeper`, its record class `T`, which is described with `DESCRIBE_SAVED`.
template <class T, class Base>
class WithRecord : public Base {
public:
    /// The live record, for a container that keeps it too. Null while there is none.
    std::shared_ptr<T> SharedState() const { return RecordKeeper::State().template Share<T>(); }

protected:
    /// The live record. Throws while there is none.
    T& InternalState() const { return *static_cast<T*>(RecordKeeper::Record()); }

private:
    const TypeInfo& RecordType() const override { return TypeOf<T>(); }
};
