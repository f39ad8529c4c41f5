/*
 * Runs calls that are bound as data: the member is looked up by name in the target's type
 * description at each firing, and the call then runs under a guard. A list makes its bound calls
 * first and raises its own event for the listeners afterwards.
 */
#include "engine/scene/ActionList.h"

#include "core/log/Log.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/scene/CallTarget.h"
#include "engine/scene/Component.h"

DESCRIBE(BoundCall)
    .Field("target", &BoundCall::target, FieldFlags::Required)
    .Field("method", &BoundCall::method, FieldFlags::Required)
    .Field("argument", &BoundCall::argument);

DESCRIBE(ActionList).Field("calls", &ActionList::calls);

CallTarget CallTarget::Find(Object& target, std::string_view member, bool withArgument) {
    const TypeInfo& type = target.GetType();
    // The parameter count must match exactly: with an argument only a one-parameter method fits,
    // and without one only a method that takes none. A property is tried second, and only when
    // there is a value to write.
    if (const MethodInfo* method = type.FindMethod(member, withArgument ? 1 : 0))
        return {&target, method, nullptr};
    if (const PropertyInfo* property = type.FindProperty(member); withArgument && property && property->CanWrite())
        return {&target, nullptr, property};

    if (const auto* object = dynamic_cast<const SceneObject*>(&target)) {
        for (Component* component : object->Components()) {
            if (const CallTarget found = Find(*component, member, withArgument); found.object)
                return found;
        }
    }
    return {};
}

void BoundCall::Invoke() const {
    if (!target)
        return;
    const CallTarget found = CallTarget::Find(*target, method, argument.has_value());
    if (!found.object) {
        Log::Error("{0} has no \"{1}\" to call.", *target, method);
        return;
    }

    const Value value = argument.value_or(Value());
    const auto call = [&] {
        // Find matched the parameter count, so this span holds the one value or is empty.
        if (found.method)
            found.method->Invoke(Value::Of(found.object), {&value, found.method->parameters.size()});
        else
            found.property->Set(Value::Of(found.object), value);
    };
    RunGuarded(call, found.object);
}

void ActionList::Invoke() const {
    // Loops over a copy, so that a call may change `calls` while the list fires.
    for (const BoundCall& call : std::vector(calls))
        call.Invoke();
    Raise();
}
