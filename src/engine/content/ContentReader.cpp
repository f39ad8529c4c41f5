/*
 * Turns parsed content into live objects, choosing how to read each JSON value by the described
 * type of the place it goes to. A template or scene is read in two passes: `BuildShape` makes the
 * objects and components, then `ReadComponents` fills their fields. `Read` is the hub that
 * records, containers, shared values and references come back to for their parts, and references
 * reach into the `ContentLibrary`, which may start further readers. `_steps` and `_file` follow
 * the current place and have to be up to date before each read, as `Fail` builds its message from
 * them.
 */
#include "engine/content/ContentReader.h"

#include "core/Exception.h"
#include "core/maths/Decimal.h"
#include "core/maths/Maths.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "core/time/DateTimeOffset.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/CallTarget.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Component.h"

namespace {

// The methods of a class and its bases that a bound call could reach with or without an argument.
void AddCallableNames(const TypeInfo& type, bool withArgument, std::vector<std::string>& names) {
    // Bases come first, and a method that a derived class declares again under the same name is
    // listed once.
    for (const TypeInfo::Base& base : type.bases)
        AddCallableNames(*base.type, withArgument, names);
    for (const MethodInfo& method : type.ownMethods) {
        if (!method.IsStatic() && method.parameters.size() == (withArgument ? 1U : 0U) &&
            std::ranges::find(names, method.name) == names.end())
            names.push_back(method.name);
    }
}

// What a call on `target` could reach instead: "its components are A (M, N) and B".
std::string DescribeCallables(const Object& target, bool withArgument) {
    // "Door (Open, Close)" for a class with methods that fit, or just "Door" when none does.
    const auto withNames = [&](const Object& object) {
        std::vector<std::string> names;
        AddCallableNames(object.GetType(), withArgument, names);
        return names.empty() ? object.GetType().Name()
                             : Format("{0} ({1})", object.GetType().Name(), Strings::Join(names, ", "));
    };
    const auto* sceneObject = dynamic_cast<const SceneObject*>(&target);
    if (!sceneObject)
        return "it is a " + withNames(target);
    std::vector<std::string> components;
    for (const Component* component : sceneObject->Components())
        components.push_back(withNames(*component));
    return components.empty() ? "it has no components" : "its components are " + Strings::Join(components, ", ");
}

// "@./Door" and "@../Table" are local references; "@@home" is not, as its second character is no
// dot.
bool IsLocalReference(const Json& json) {
    return json.is_string() && json.get_ref<const std::string&>().starts_with("@.");
}

// Numbers, flags and records are not empty by this measure, so marking such a field as required
// has no effect.
bool IsEmpty(const TypeInfo& type, const void* instance) {
    if (type.operations.getTarget)
        return !type.operations.getTarget(instance);
    if (type.IsContainer())
        return type.operations.count(instance) == 0;
    return type.kind == TypeKind::String && static_cast<const std::string*>(instance)->empty();
}

/// A map's key is always a text in JSON, whatever it stands for.
Json KeyAsValue(const TypeInfo& type, const std::string& key) {
    // "12" becomes the number 12 for an integer key, but stays a text for a string key. A key that
    // is no number, such as an enumerator's name, stays a text too.
    const auto number = type.kind == TypeKind::String ? std::nullopt : Strings::ParseInt64(key);
    return number ? Json(*number) : Json(key);
}

} // namespace

// Gives the object itself if it is of the type, else the first of its components that is. This
// lets a reference to a template stand for a component on its root.
Value SelectAs(Object* object, const TypeInfo& type) {
    if (!object || object->GetType().Is(type))
        return Value::Of(object);
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(object)) {
        for (Component* component : sceneObject->Components()) {
            if (component->GetType().Is(type))
                return Value::Of(component);
        }
    }
    return {};
}

/// One step of the way to the value being read, for naming it in a fault.
class ContentReader::Step {
public:
    // The text brings its own separator: "/" for a child, a space for a component, "." for a
    // field. Steps must end in the reverse order of their making, which scopes ensure, also when
    // an exception passes through.
    Step(ContentReader& reader, std::string text) : _steps(reader._steps) { _steps.push_back(std::move(text)); }
    ~Step() { _steps.pop_back(); }

private:
    std::vector<std::string>& _steps;
};

// Steps "/Door", " Lock" and ".key" join to "/Door Lock.key"; a lone ".price" is trimmed to
// "price". When the value was written in another file than the one being loaded, the message names
// both.
void ContentReader::Fail(const std::string& problem) const {
    const std::string where = Strings::Trim(Strings::Join(_steps, ""), " .");
    ThrowContentError(_file, where,
                      _file == _loading ? problem : Format("{0} (as used by {1}.json)", problem, _loading));
}

// A list or object is named by its kind, as "an array", because its full text could be long;
// anything else is quoted as written.
void ContentReader::FailExpected(std::string_view what, const Json& json) const {
    Fail(Format("expected {0}, not {1}", what,
                json.is_structured() ? Format("an {0}", json.type_name()) : WriteJson(json)));
}

// All objects and components are made before any field is read, so that references may point forwards.
void ContentReader::ReadObject(const Blueprint& blueprint, SceneObject& root) {
    BuildShape(blueprint, root);
    ReadComponents(root);
}

// Children and components are made in the order of the blueprint. `ReadComponents` and `FindLocal`
// rely on this, as they use an index in the blueprint for the live object.
void ContentReader::BuildShape(const Blueprint& blueprint, SceneObject& object) {
    _blueprints.emplace(&object, &blueprint);
    object.SetName(Blueprint::NameOf(blueprint.key));
    for (const auto& [name, value] : blueprint.settings.values.items()) {
        const Step step(*this, " " + name);
        // A blueprint can combine values of several files, so the file is looked up for each
        // setting.
        _file = blueprint.settings.FileOf(name);
        ReadSetting(name, value, object);
    }
    for (const Blueprint::Part& component : blueprint.components) {
        const Step step(*this, " " + component.key);
        _file = component.fields.file;
        object.AddComponent(MakeComponent(ClassNamed(Blueprint::NameOf(component.key), TypeOf<Component>())));
    }
    for (const Blueprint& child : blueprint.children) {
        const Step step(*this, "/" + child.key);
        BuildShape(child, SceneObject::Create({}, &object));
    }
}

// Layer and tag are set through their own functions; other settings go through the described
// properties of `SceneObject`.
void ContentReader::ReadSetting(const std::string& name, const Json& json, SceneObject& object) {
    if (name == "layer") {
        object.SetLayer(ReadAs<Layer>(json));
    } else if (name == "tag") {
        object.SetTag(ReadText(json));
    } else {
        const PropertyInfo& property = *TypeOf<SceneObject>().FindProperty(name);
        property.Set(Value::Of(object), ReadBoxed(property.type(), json));
    }
}

void ContentReader::ReadComponents(SceneObject& object) {
    const Blueprint& blueprint = *_blueprints.at(&object);
    // Local references start from this object. Its own components have to be read before the
    // children, since the calls below move `_object` on and do not set it back.
    _object = &object;
    for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
        const Step step(*this, " " + blueprint.components[i].key);
        ReadFields(*object.Components()[i], blueprint.components[i].fields);
    }
    for (SceneObject* child : object.ChildrenView()) {
        const Step step(*this, "/" + _blueprints.at(child)->key);
        ReadComponents(*child);
    }
}

void ContentReader::ReadAsset(const FieldValues& fields) {
    // The asset is registered before its fields are read, so that a file it refers to can refer
    // back to it.
    Asset& asset = _library.AddAsset(ClassOf(fields.values, TypeOf<Asset>()), _loading, _loading);
    if (fields.values.contains("$name"))
        asset.SetName(ReadText(fields.values["$name"]));
    ReadFields(asset, fields);
}

void ContentReader::ReadFields(Object& object, const FieldValues& fields) {
    const TypeInfo& type = object.GetType();
    // The cast gives the start of the complete object, which the fields of its actual class are
    // located from.
    void* instance = dynamic_cast<void*>(&object);
    for (const auto& [name, value] : fields.values.items()) {
        _file = fields.FileOf(name);
        ReadField(type, instance, name, value);
    }
    // A missing field is written in no file, so the fault is put down to the file being loaded.
    _file = _loading;
    CheckRequired(type, instance);
}

void ContentReader::ReadField(const TypeInfo& type, void* instance, const std::string& name, const Json& json) {
    // These two are not fields: they choose the class and the name, and are handled where the
    // object is made.
    if (name == "$type" || name == "$name")
        return;
    const Step step(*this, "." + name);
    const FieldInfo* field = type.FindField(name);
    if (!field)
        Fail(Format("{0} has no such field", type.Name()));
    Read(field->type(), field->In(instance), json);
}

// Runs after the given fields are read, and so catches both a field that was left out and one that
// was given an empty value.
void ContentReader::CheckRequired(const TypeInfo& type, const void* instance) {
    for (const FieldInfo& field : type.Fields()) {
        if (field.flags == FieldFlags::Required && IsEmpty(field.type(), field.In(instance))) {
            const Step step(*this, "." + field.name);
            Fail("is required");
        }
    }
}

// Shared values, references and values of any type are read first and then stored through
// `setTarget`; the other kinds are filled in place.
void ContentReader::Read(const TypeInfo& type, void* instance, const Json& json) {
    switch (type.kind) {
    case TypeKind::Class:
    case TypeKind::Pair: return ReadClass(type, instance, json);
    case TypeKind::Shared: return type.operations.setTarget(instance, ReadShared(type.element(), json));
    case TypeKind::Reference: return type.operations.setTarget(instance, ReadReference(type.element(), json));
    case TypeKind::Any: return type.operations.setTarget(instance, ReadAny(json));
    default: return type.IsContainer() ? ReadContainer(type, instance, json) : ReadScalar(type, instance, json);
    }
}

template <class T>
T ContentReader::ReadAs(const Json& json) {
    T value{};
    Read(TypeOf<T>(), &value, json);
    return value;
}

Value ContentReader::ReadBoxed(const TypeInfo& type, const Json& json) {
    // An object cannot be made as a loose value, so a value of an object type is read as a
    // reference to one.
    if (type.IsObject())
        return ReadReference(type, json);
    const Value value = type.Create();
    Read(type, value.Data(), json);
    return type.Box(value.Data());
}

// Unsigned numbers are tested apart, as those above the largest `int64_t` would not survive the
// signed path. For a byte, 255 passes, while 256, -1 and 2.0 are refused.
template <class Integer>
Integer ContentReader::ReadInteger(const Json& json) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits)
        FailExpected("a whole number within range", json);
    return json.get<Integer>();
}

double ContentReader::ReadNumber(const Json& json) {
    // The limit is that of a float, for doubles as well, because casting a larger double to float
    // is undefined.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max())
        FailExpected("a number", json);
    return json.get<double>();
}

// A text that begins with "@" is written with two: "@@home" is read as "@home". One that begins
// with "@." is a local reference and is refused where a text is expected.
std::string ContentReader::ReadText(const Json& json) {
    if (!json.is_string() || IsLocalReference(json))
        FailExpected("a text", json);
    const auto& text = json.get_ref<const std::string&>();
    return text.starts_with("@@") ? text.substr(1) : text;
}

void ContentReader::ReadScalar(const TypeInfo& type, void* instance, const Json& json) {
    // The type of the value has to match the field exactly, since it is written through a cast
    // pointer: hence the explicit integer types below, and an `int` for enumerators.
    const auto store = [&]<class T>(T value) { *static_cast<T*>(instance) = std::move(value); };
    const auto storeParsed = [&](auto parsed, std::string_view what) {
        parsed ? store(*parsed) : FailExpected(what, json);
    };

    switch (type.kind) {
    case TypeKind::Bool: return json.is_boolean() ? store(json.get<bool>()) : FailExpected("true or false", json);
    case TypeKind::Byte: return store(ReadInteger<std::uint8_t>(json));
    case TypeKind::Int32: return store(ReadInteger<std::int32_t>(json));
    case TypeKind::UInt32: return store(ReadInteger<std::uint32_t>(json));
    case TypeKind::Int64: return store(ReadInteger<std::int64_t>(json));
    case TypeKind::Float: return store(static_cast<float>(ReadNumber(json)));
    case TypeKind::Double: return store(ReadNumber(json));
    case TypeKind::String: return store(ReadText(json));
    case TypeKind::Decimal:
        // Numbers and texts both reach the parser as text, so 19.99 and "19.99" are read the same
        // way.
        return storeParsed(Decimal::Parse(json.is_number() ? WriteJson(json) : ReadText(json)), "a price");
    case TypeKind::DateTime: return storeParsed(DateTime::Parse(ReadText(json)), "a date");
    case TypeKind::DateTimeOffset: return storeParsed(DateTimeOffset::Parse(ReadText(json)), "a date");
    case TypeKind::TimeSpan: return store(ReadTimeSpan(json));
    default: return store(ReadEnumerator(type, json));
    }
}

TimeSpan ContentReader::ReadTimeSpan(const Json& json) {
    constexpr double LongestSeconds = 1e11;
    double seconds = 0;
    if (json.is_array() && json.size() == 3) {
        // Hours, minutes and seconds: [1, 30, 15] goes 1, then 90, then 5415 seconds. A plain
        // number is seconds already.
        for (const Json& part : json)
            seconds = seconds * 60 + ReadNumber(part);
    } else {
        seconds = ReadNumber(json);
    }
    if (std::abs(seconds) > LongestSeconds)
        Fail("is too long a time");
    return TimeSpan::FromSeconds(seconds);
}

int ContentReader::ReadEnumerator(const TypeInfo& type, const Json& json) {
    if (!type.isDescribed)
        Fail(Format("the enumeration {0} has no description", type));
    // Only names are accepted; the number behind an enumerator is refused like any other wrong
    // value.
    if (const auto value = json.is_string() ? type.ValueOf(json.get<std::string>()) : std::nullopt)
        return *value;

    std::vector<std::string> names;
    for (const TypeInfo::Enumerator& enumerator : type.enumerators)
        names.push_back(enumerator.name);
    FailExpected("one of " + Strings::Join(names, ", "), json);
}

void ContentReader::ReadContainer(const TypeInfo& type, void* container, const Json& json) {
    // The content replaces what the constructor put into the container, and does not add to it.
    type.operations.clear(container);
    if (type.kind == TypeKind::Optional) {
        // A null leaves the optional empty. Otherwise `add` makes the element and returns where to
        // read it to.
        if (!json.is_null())
            Read(type.element(), type.operations.add(container, nullptr), json);
        return;
    }

    const bool isMap = type.kind == TypeKind::Map;
    if (isMap ? !json.is_object() : !json.is_array())
        FailExpected(isMap ? "an object" : "a list", json);
    // For a list, `items` gives the index as the name, so a fault reads "[0]" or "[1]".
    for (const auto& [name, value] : json.items()) {
        const Step step(*this, "[" + name + "]");
        // Lists have no key. A map takes it from the name, any other keyed container from the
        // value itself.
        const Value key = type.key ? type.key().Create() : Value();
        if (type.key && key)
            Read(type.key(), key.Data(), isMap ? KeyAsValue(type.key(), name) : value);
        // Null means that there is no separate element to fill, as when the key is all that is
        // stored.
        if (void* element = type.operations.add(container, key.Data()))
            Read(type.element(), element, value);
    }
}

void ContentReader::ReadClass(const TypeInfo& type, void* instance, const Json& json) {
    if (&type == &TypeOf<ActionList>())
        return Read(TypeOf<std::vector<BoundCall>>(), &static_cast<ActionList*>(instance)->calls, json);
    if (&type == &TypeOf<BoundCall>())
        return ReadCall(*static_cast<BoundCall*>(instance), json);
    // A rotation is written as Euler angles, not as its four components.
    if (&type == &TypeOf<Quaternion>()) {
        *static_cast<Quaternion*>(instance) = Maths::Euler(ReadAs<Vector3>(json));
        return;
    }
    // One number stands for all fields: 2 for a type with three fields is read as [2, 2, 2].
    if (type.isUniform && json.is_number())
        return ReadRecord(type, instance, Json(type.Fields().size(), json));
    if (type.kind == TypeKind::Class && !type.isDescribed)
        Fail(Format("the class {0} has no description", type));
    ReadRecord(type, instance, json);
}

void ContentReader::ReadRecord(const TypeInfo& type, void* instance, const Json& json) {
    const std::vector<FieldInfo>& fields = type.Fields();
    if (json.is_object()) {
        // The storage for the record exists already, so a "$type" may repeat its class but not
        // choose a derived one.
        if (json.contains("$type") && &ClassOf(json, type) != &type)
            Fail(Format("can only be a {0}", type.Name()));
        for (const auto& [name, value] : json.items())
            ReadField(type, instance, name, value);
    } else if (json.is_array()) {
        if (json.size() > fields.size())
            Fail(Format("a {0} has only {1} fields", type.Name(), fields.size()));
        // A list fills the fields in the order they are described. A shorter one leaves the rest
        // at their values, which `CheckRequired` then looks at.
        for (std::size_t i = 0; i < json.size(); ++i)
            ReadField(type, instance, fields[i].name, json[i]);
    } else if (json.is_string() && type.operations.fromText) {
        ReadFromText(type, instance, json);
    } else {
        FailExpected("a " + type.Name(), json);
    }
    CheckRequired(type, instance);
}

void ContentReader::ReadFromText(const TypeInfo& type, void* instance, const Json& json) {
    bool understood = false;
    try {
        understood = type.operations.fromText(instance, ReadText(json));
    } catch (const Exception& error) {
        // The parser does not know the file or the field; `Fail` adds them to its message.
        Fail(error.Message());
    }
    if (!understood)
        FailExpected(Format(type.Is(TypeOf<Asset>()) ? "a {0} or the path of one" : "a {0}", type.Name()), json);
}

void ContentReader::ReadCall(BoundCall& call, const Json& json) {
    // A null target is refused here because the next step dereferences the reference, and null
    // would be read as an empty one.
    if (!json.is_array() || json.size() < 2 || json.size() > 3 || json[0].is_null())
        FailExpected("[target, method] or [target, method, argument]", json);
    Object& target = *ReadReference(TypeOf<Object>(), json[0]).ToObject();
    call.method = ReadText(json[1]);

    // The length decides, not the value: [target, method, null] is a call with an argument.
    const bool withArgument = json.size() == 3;
    const CallTarget found = CallTarget::Find(target, call.method, withArgument);
    if (!found.object)
        Fail(Format("\"{0}\" has no \"{1}\" to call {2} an argument; {3}", target, call.method,
                    withArgument ? "with" : "without", DescribeCallables(target, withArgument)));
    // The object that was found to have the method is stored, which need not be the one the
    // content names.
    call.target = found.object;
    call.argument = withArgument ? std::optional(ReadBoxed(found.ArgumentType(), json[2])) : std::nullopt;
}

Value ContentReader::ReadShared(const TypeInfo& type, const Json& json) {
    if (json.is_null())
        return {};
    const TypeInfo& actual = ClassOf(json, type);
    const Value record = actual.Create();
    Read(actual, record.Data(), json);
    return record;
}

// With no described type to go by, the JSON decides: 2 becomes an int, 2.0 a float. A plain text
// stays a text even if it is the path of a file; only "@." makes a reference.
Value ContentReader::ReadAny(const Json& json) {
    if (json.is_null() || IsLocalReference(json))
        return ReadReference(TypeOf<Object>(), json);
    if (json.is_boolean())
        return Value::Of(json.get<bool>());
    if (json.is_number())
        return json.is_number_float() ? Value::Of(ReadAs<float>(json)) : Value::Of(ReadAs<int>(json));
    if (json.is_string())
        return Value::Of(ReadText(json));

    // A list has no "$type" either, so it ends in the fault below.
    const TypeInfo* type = json.contains("$type") ? TypeInfo::Find(ReadText(json["$type"])) : nullptr;
    if (!type)
        FailExpected("a number, a text, a flag, a reference or a record with a known \"$type\"", json);
    return ReadShared(*type, json);
}

Value ContentReader::ReadReference(const TypeInfo& type, const Json& json) {
    if (json.is_null())
        return {};
    if (!json.is_string())
        return ReadAssetInPlace(type, json);

    const auto& reference = json.get_ref<const std::string&>();
    // A path is loaded at once if need be, as part of the load under way. A file already being
    // read is found by its key, so circles end here.
    Object* target = IsLocalReference(json) ? FindLocal(reference) : _library.Find(reference);
    // With no file of that path, a type that can be made from text gets the text itself.
    if (!target && type.operations.fromText)
        return ReadAssetInPlace(type, json);
    if (!target)
        Fail(Format("there is no \"{0}\"", reference));

    const Value selected = SelectAs(target, type);
    if (!selected)
        Fail(Format("\"{0}\" is no {1} and has none", *target, type.Name()));
    return selected;
}

Value ContentReader::ReadAssetInPlace(const TypeInfo& type, const Json& json) {
    if (!type.Is(TypeOf<Asset>()))
        FailExpected("a reference to a " + type.Name(), json);

    // Equal texts give the same asset, because assets are compared by identity.
    const std::string key = json.is_string() ? Format("{0}:/{1}", type, json.get<std::string>()) : "";
    // The empty key of an asset written as a record finds nothing, as `Keep` does not register
    // empty keys.
    if (Object* known = _library.FindLoaded(key))
        return Value::Of(known);

    const TypeInfo& actual = ClassOf(json, type);
    // Without a key, the file and the steps form the origin, as in "Items/Bread|.icon". Reading
    // the same place again after a release then brings back the same object.
    Asset& asset =
        _library.AddAsset(actual, key, _file, key.empty() ? _loading + "|" + Strings::Join(_steps, "") : key);
    if (json.contains("$name"))
        asset.SetName(ReadText(json["$name"]));
    ReadRecord(actual, dynamic_cast<void*>(&asset), json);
    return Value::Of(asset);
}

Object* ContentReader::FindLocal(const std::string& reference) {
    const std::size_t colon = reference.find(':');
    SceneObject* object = _object;
    // The object is set when the fields of components are read; settings, asset files and a
    // script's arguments come without one.
    if (!object)
        Fail("only a component can refer to an object of its file");

    // "@./Door:Lock" is split into "." and "Door", with "Lock" left for the component. Without a
    // colon, `npos - 1` is a length that takes in the rest of the text.
    for (const std::string& key : Strings::Split(reference.substr(1, colon - 1), '/')) {
        if (key == "..") {
            object = object->Parent();
        } else if (!key.empty() && key != ".") {
            // The search goes by the keys in the blueprint, which can differ from the names of the
            // objects; the position found is the same in both.
            const std::vector<Blueprint>& children = _blueprints.at(object)->children;
            const auto child = std::ranges::find(children, key, &Blueprint::key);
            if (child == children.end())
                Fail(Format("\"{0}\" has no child \"{1}\"", object->Path(), key));
            object = &object->Child(static_cast<int>(child - children.begin()));
        }
        if (!object)
            Fail("the reference leads out of the file");
    }
    // Only the end of the way is tested, so a root object can still reach another one through
    // "@../Table".
    if (!object->Parent() && _loading.starts_with(ContentLibrary::SceneFolder))
        Fail("the reference leads to the scene itself, which is no object");
    if (colon == std::string::npos)
        return object;

    const std::string key = reference.substr(colon + 1);
    const std::vector<Blueprint::Part>& components = _blueprints.at(object)->components;
    // The exact key comes first, so that components of one class can be told apart. After that a
    // class name will do, including that of a base.
    if (const auto part = std::ranges::find(components, key, &Blueprint::Part::key); part != components.end())
        return object->Components()[part - components.begin()];
    const TypeInfo* type = TypeInfo::Find(key);
    Object* component = type ? SelectAs(object, *type).ToObject() : nullptr;
    if (!component)
        Fail(Format("\"{0}\" has no component \"{1}\"", object->Path(), key));
    return component;
}

const TypeInfo& ContentReader::ClassNamed(const std::string& name, const TypeInfo& base) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type)
        Fail(Format("there is no class \"{0}\"", name));
    if (!type->Is(base))
        Fail(Format("{0} is no {1}", name, base.Name()));
    // A class that cannot be created has to be refused here, because callers go on to make an
    // instance of the result.
    if (!type->operations.create)
        Fail(Format("{0} is abstract", name));
    return *type;
}

const TypeInfo& ContentReader::ClassOf(const Json& json, const TypeInfo& base) {
    // `contains` is false for lists and texts, so these are read as the base class itself.
    if (json.contains("$type"))
        return ClassNamed(ReadText(json["$type"]), base);
    if (!base.operations.create)
        Fail(Format("needs a \"$type\": {0} is abstract or has no description", base.Name()));
    return base;
}
