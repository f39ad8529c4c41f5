/*
 * Resolves dotted paths through reflection, so that plain text can read, write and call members of
 * the running game. Read and Call both split the path and let HolderOf walk to the object before
 * the last name, then apply that name to it. Nothing is kept between calls, so the instance is
 * looked up afresh each time.
 */
#include "drive/Members.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "drive/Player.h"
#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/AppInterface.h"

#include <nlohmann/json.hpp>

namespace {

/// The object that a path has led to so far. It has a type but no value where a class has only static members.
struct Holder {
    const TypeInfo* type;
    Value value;
};

// Active components go first, so an inactive one is taken only if no active one fits. Failing
// both, a property of AppInterface that bears the type's name is read. An empty result is no error
// here.
Value InstanceOf(const TypeInfo& type) {
    for (const Include include : {Include::ActiveOnly, Include::Inactive}) {
        for (Component* component : SceneManager::FindAll<Component>(include)) {
            if (component->GetType().Is(type))
                return Value::Of(component);
        }
    }
    const PropertyInfo* service = TypeOf<AppInterface>().FindProperty(type.Name());
    return service ? service->Get({}) : Value();
}

Value ReadMember(const Holder& holder, const std::string& name) {
    if (const PropertyInfo* property = holder.type->FindProperty(name))
        return property->Get(holder.value);
    // A method in a path is really invoked, so even a read can change the game. Only one that
    // takes no arguments is found.
    if (const MethodInfo* method = holder.type->FindMethod(name, 0))
        return method->Invoke(holder.value);
    if (holder.type->IsContainer() && name == "Count")
        return Value::Of(static_cast<int>(holder.value.Elements().size()));
    throw DriveError(Format("{0} describes no \"{1}\"", holder.type, name));
}

/// Follows all but the last name of the path.
Holder HolderOf(const std::vector<std::string>& names) {
    const TypeInfo* type = TypeInfo::Find(names.front());
    if (!type || names.size() < 2)
        throw DriveError(Format("\"{0}\" is no Class.Member", Strings::Join(names, ".")));

    Holder holder{type, InstanceOf(*type)};
    // With "Appliance.CurrentRecipe.Name" the loop reads only CurrentRecipe and leaves Name to the
    // caller.
    for (std::size_t i = 1; i + 1 < names.size(); ++i) {
        holder.value = ReadMember(holder, names[i]);
        if (!holder.value)
            throw DriveError(Format("\"{0}\" is empty", names[i]));
        holder.type = holder.value.Type();
    }
    return holder;
}

Value ReadArgument(const TypeInfo& type, const std::string& text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A bare word is not valid JSON and is taken as text, so it needs no quotes. For a string
    // parameter even valid JSON stays as typed: 12 becomes "12", and quotes around a word remain
    // part of it.
    const bool isText = json.is_discarded() || type.kind == TypeKind::String;
    return Engine::Current().GetContent().ReadValue(type, isText ? Json(text) : json, "argument");
}

} // namespace

Value Members::Read(const std::string& path) {
    const std::vector<std::string> names = Strings::Split(path, '.');
    return ReadMember(HolderOf(names), names.back());
}

Value Members::Call(const std::string& path, std::span<const std::string> arguments) {
    const std::vector<std::string> names = Strings::Split(path, '.');
    const Holder holder = HolderOf(names);

    if (const MethodInfo* method = holder.type->FindMethod(names.back(), arguments.size())) {
        std::vector<Value> values;
        // The size of the list so far is the index of the next argument.
        for (const TypeGetter parameter : method->parameters)
            values.push_back(ReadArgument(parameter(), arguments[values.size()]));
        return method->Invoke(holder.value, values);
    }
    // A method that takes this many arguments wins over a property of the same name. Setting a
    // property returns an empty value, which TextOf shows as "null".
    const PropertyInfo* property = holder.type->FindProperty(names.back());
    if (!property || arguments.size() != 1)
        throw DriveError(
            Format("{0} describes no \"{1}\" with {2} arguments", holder.type, names.back(), arguments.size()));
    property->Set(holder.value, ReadArgument(property->type(), arguments.front()));
    return {};
}

std::string Members::TextOf(const Value& value) {
    if (!value)
        return "null";
    if (!value.Type()->IsContainer())
        return value.ToString();
    std::vector<std::string> texts;
    for (const Value& element : value.Elements())
        texts.push_back(TextOf(element));
    // Nested lists keep their brackets, as in "[[1, 2], [3]]", and an empty one reads "[]".
    return "[" + Strings::Join(texts, ", ") + "]";
}
