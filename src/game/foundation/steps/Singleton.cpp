/*
 * Keeps the published instance of each singleton class in a `Slot`, together with whether the slot
 * made it or was given it. `Get` falls back on `Create`, which builds the component by reflection
 * on an object of its own that outlives scene loads. The origin decides who may destroy it:
 * `Destroy` removes only what `Create` made, while an instance passed to `Set` can only be
 * replaced or cleared.
 */
#include "game/foundation/steps/Singleton.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "core/reflection/TypeInfo.h"
#include "engine/scene/SceneManager.h"

SingletonBase& SingletonBase::Slot::Get(const std::type_info& type) {
    if (instance)
        return *instance;
    // Only reports the read; the instance is still made, because the caller is owed a reference.
    if (!allowLazyInitialization)
        Log::Error("Auto initialization of singleton {0} not allowed.", TypeInfo::Of(type));

    SingletonBase& created = Create(type);
    // Set before the hook runs, so an override of `AutoInitialize` already sees
    // `AutoInitialized()` as true.
    created._autoInitialized = true;
    created.AutoInitialize();
    return created;
}

SingletonBase& SingletonBase::Slot::Create(const std::type_info& type) {
    const TypeInfo& info = TypeInfo::Of(type);
    if (instance) {
        Log::Error("Calling CreateInstance for {0} when instance already created.", info);
        return *instance;
    }
    if (!info.operations.create)
        throw InvalidOperationException(Format("The singleton {0} is not described.", info));

    SceneObject& object = SceneObject::Create(info.FullName());
    SceneManager::KeepAcrossLoads(object);
    auto* created =
        static_cast<SingletonBase*>(info.Cast(info.operations.create(), TypeInfo::Of(typeid(SingletonBase))));
    // The object takes ownership here; `created` stays as a plain pointer for the slot.
    object.AddComponent(std::unique_ptr<Component>(created));
    instance = created;
    createdInternally = true;
    return *created;
}

void SingletonBase::Slot::Set(const std::type_info& type, SingletonBase* replacement) {
    // Setting the same instance again must not reach the end, which would clear
    // `createdInternally` and make `Destroy` refuse it.
    if (instance && instance == replacement)
        return;
    if (instance && createdInternally) {
        Log::Error("Setting Instance for {0} when instance created internally.", TypeInfo::Of(type));
        Destroy();
    }
    instance = replacement;
    createdInternally = false;
}

void SingletonBase::Slot::Destroy() {
    if (!instance)
        return;
    if (!createdInternally) {
        Log::Error(
            "Shared instance not created with CreateInstance() method, use SetInstance to null to clear reference.");
        return;
    }
    ::Destroy(instance->Owner());
    instance = nullptr;
    createdInternally = false;
}
