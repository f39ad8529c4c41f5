#pragma once

#include "engine/scene/Component.h"

/// The part of `Singleton` that does not depend on the class.
class SingletonBase : public Component {
public:
    /// It was made because `Instance` was read while there was none.
    bool AutoInitialized() const { return _autoInitialized; }

protected:
    /// The published instance of one class.
    struct Slot {
        SingletonBase& Get(const std::type_info& type);
        SingletonBase& Create(const std::type_info& type);
        void Set(const std::type_info& type, SingletonBase* replacement);
        void Destroy();

        Ref<SingletonBase> instance;
        bool createdInternally = false;
        bool allowLazyInitialization = false;
    };

    virtual void AutoInitialize() {}

private:
    bool _autoInitialized = false;
};

/// A described component of which one instance exists for the whole game.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Makes one if there is none, which is an error unless lazy initialisation is allowed.
    static T* Instance() { return static_cast<T*>(&_slot.Get(typeid(T))); }
    static bool DoesInstanceExist() { return static_cast<bool>(_slot.instance); }
    static T* CreateInstance() { return static_cast<T*>(&_slot.Create(typeid(T))); }
    static void SetInstance(T* instance) { _slot.Set(typeid(T), instance); }
    static void DestroyInstance() { _slot.Destroy(); }

    static bool AllowLazyInitialization() { return _slot.allowLazyInitialization; }
    static void SetAllowLazyInitialization(bool allow) { _slot.allowLazyInitialization = allow; }

private:
    static inline GameStatic<Slot> _slot;
};
