/*
 * Copies described records to JSON and back by walking their TypeInfo. Store and Load are the two
 * central switches on the kind of a type; they handle plain values themselves and pass fields,
 * elements and targets to helpers that call them again. The depth travels by value through these
 * calls, so it measures nesting and not the number of values. Malformed input ends in Expect,
 * whose message gains field names on its way out through LoadFields.
 */
#include "core/json/RecordJson.h"

#include "core/Exception.h"
#include "core/maths/Decimal.h"
#include "core/reflection/NullValue.h"
#include "core/text/Strings.h"
#include "core/time/DateTimeOffset.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

namespace RecordJson {
namespace {

// One limit for writing, loading and parsing. It turns a cycle of shared objects into an exception
// before the recursion exhausts the stack.
constexpr int MaxDepth = 128;

template <class T>
const T& As(const void* instance) {
    return *static_cast<const T*>(instance);
}

// Copies the bytes, since reading an enum object through an int pointer would break the aliasing
// rules. The enum must be as large as an int.
int EnumeratorAt(const void* instance) {
    int enumerator;
    std::memcpy(&enumerator, instance, sizeof enumerator);
    return enumerator;
}

Json Store(const TypeInfo& type, const void* instance, int depth);

Json StoreTarget(const Value& target, int depth) {
    return target ? Store(*target.Type(), target.Data(), depth) : Json();
}

// Object keys must be text, so an integer key 5 becomes "5". An enum key is written by name,
// although an enum value is written as a number. Kinds stored as strings, such as dates, also
// work; a bool, a float or a record throws.
std::string StoreKey(const TypeInfo& type, const void* key, int depth) {
    if (type.kind == TypeKind::Enum)
        return type.NameOf(EnumeratorAt(key));
    const Json json = Store(type, key, depth);
    if (!json.is_string() && !json.is_number_integer())
        throw NotSupportedException("A " + type.FullName() + " cannot be the key of a JSON object.");
    return json.is_string() ? json.get<std::string>() : json.dump();
}

Json StoreFields(const TypeInfo& type, const void* record, int depth) {
    Json object = Json::object();
    for (const FieldInfo& field : type.Fields()) {
        if (field.flags != FieldFlags::NotSaved)
            object[field.name] = Store(field.type(), field.In(record), depth);
    }
    return object;
}

// The pointers that forEach passes decide the form: key and element make an object member, while a
// key or an element alone is appended to an array.
Json StoreElements(const TypeInfo& type, const void* container, int depth) {
    Json json = type.kind == TypeKind::Map ? Json::object() : Json::array();
    type.operations.forEach(container, [&](const void* key, const void* element) {
        if (key && element)
            json[StoreKey(type.key(), key, depth)] = Store(type.element(), element, depth);
        else
            json.push_back(key ? Store(type.key(), key, depth) : Store(type.element(), element, depth));
    });
    // An optional was gathered as an array of at most one element, and is unwrapped here so that
    // it reads as the bare value or null.
    if (type.kind == TypeKind::Optional)
        return json.empty() ? Json() : std::move(json[0]);
    return json;
}

Json Store(const TypeInfo& type, const void* instance, int depth) {
    if (++depth > MaxDepth)
        throw NotSupportedException("The records are nested too deeply, or refer to each other in a cycle.");
    switch (type.kind) {
    case TypeKind::Bool: return As<bool>(instance);
    case TypeKind::Byte: return As<uint8_t>(instance);
    case TypeKind::Int32: return As<int32_t>(instance);
    case TypeKind::UInt32: return As<uint32_t>(instance);
    case TypeKind::Int64: return As<int64_t>(instance);
    case TypeKind::Float: return JsonFloat(As<float>(instance));
    case TypeKind::Double: return As<double>(instance);
    case TypeKind::String: return As<std::string>(instance);
    // Written as a number, so the scale is not kept: 1.50 is stored as 1.5 and comes back with one
    // decimal.
    case TypeKind::Decimal: return As<Decimal>(instance).ToDouble();
    case TypeKind::DateTime: return As<DateTime>(instance).ToString("o");
    case TypeKind::DateTimeOffset: return As<DateTimeOffset>(instance).ToString("o");
    case TypeKind::TimeSpan: return As<TimeSpan>(instance).ToString();
    case TypeKind::Enum: return EnumeratorAt(instance);
    case TypeKind::Class:
    case TypeKind::Pair: return StoreFields(type, instance, depth);
    case TypeKind::Shared:
    case TypeKind::Any: return StoreTarget(type.operations.getTarget(instance), depth);
    case TypeKind::Reference: throw NotSupportedException("A reference to an object has no JSON form.");
    default: return StoreElements(type, instance, depth);
    }
}

void Expect(bool isSo, std::string_view expected) {
    if (!isSo)
        throw InvalidDataException("Expected " + std::string(expected) + ".");
}

template <class T>
void Set(void* instance, T value) {
    *static_cast<T*>(instance) = std::move(value);
}

// Reads an integer without wrapping: 300 for a uint8_t or -1 for a uint32_t throws. A number
// written as 2.0 is a float in JSON and is refused as well.
template <class T>
T Integer(const Json& json) {
    Expect(json.is_number_integer(), "a whole number");
    // The test uses the signedness in which the library holds the number, because a large unsigned
    // value read as int64_t would turn negative and give a wrong answer.
    Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>()),
           "a number within range");
    return json.get<T>();
}

double Real(const Json& json) {
    Expect(json.is_number(), "a number");
    return json.get<double>();
}

// The result refers to the string inside `json`, so it must not outlive that value.
const std::string& Text(const Json& json) {
    Expect(json.is_string(), "a text");
    return json.get_ref<const std::string&>();
}

template <class T>
T Parsed(const Json& json, std::string_view expected) {
    const std::optional<T> value = T::Parse(Text(json));
    Expect(value.has_value(), expected);
    return *value;
}

// Names are looked up in the type, but a number is accepted as it stands if it fits an int,
// whether or not an enumerator has it.
int Enumerator(const TypeInfo& type, const Json& json) {
    if (!json.is_string())
        return Integer<int>(json);
    const std::optional<int> value = type.ValueOf(Text(json));
    Expect(value.has_value(), "a " + type.Name());
    return *value;
}

/// JSON names no classes, so an untyped slot can take only a plain value.
Value Boxed(const Json& json) {
    Expect(!json.is_structured(), "a plain value");
    if (json.is_boolean())
        return Value::Of(json.get<bool>());
    if (json.is_number_integer()) {
        const auto number = Integer<int64_t>(json);
        // The smaller type wins when it fits: 7 is boxed as an int, 3000000000 as an int64_t.
        return std::in_range<int>(number) ? Value::Of(static_cast<int>(number)) : Value::Of(number);
    }
    return json.is_number() ? Value::Of(Real(json)) : Value::Of(Text(json));
}

void Load(const TypeInfo& type, void* instance, const Json& json, int depth);

// Builds a separate, fully loaded value for places that need it complete before it is handed over,
// such as set elements, map keys and shared targets.
Value LoadNew(const TypeInfo& type, const Json& json, int depth) {
    Value value = type.Create();
    Load(type, value.Data(), json, depth);
    return value;
}

// Undoes StoreKey. "5" becomes the number 5 for key types other than String, which integer keys
// need. Text that is no number, such as an enumerator's name or a date, is passed on as text.
Value LoadKey(const TypeInfo& type, const std::string& key, int depth) {
    const std::optional<int64_t> number = type.kind == TypeKind::String ? std::nullopt : Strings::ParseInt64(key);
    return LoadNew(type, number ? Json(*number) : Json(key), depth);
}

void LoadFields(const TypeInfo& type, void* record, const Json& json, int depth) {
    Expect(json.is_object(), "an object");
    for (const FieldInfo& field : type.Fields()) {
        const auto member = json.find(field.name);
        try {
            if (member != json.end() && field.flags != FieldFlags::NotSaved)
                Load(field.type(), field.In(record), *member, depth);
        } catch (const Exception& error) {
            // Nested records add their names from the inside out, so a wrong value in field b of
            // field a reads "a: b: Expected a text." Other library exceptions are turned into the
            // same type here.
            throw InvalidDataException(field.name + ": " + error.Message());
        }
    }
}

// The shape is checked before the container is cleared, so an array given for a map leaves the old
// contents alone. An error in a later entry leaves the entries loaded so far.
void LoadElements(const TypeInfo& type, void* container, const Json& json, int depth) {
    const bool isMap = type.kind == TypeKind::Map;
    Expect(isMap ? json.is_object() : json.is_array(), isMap ? "an object" : "an array");
    const auto add = type.operations.add;
    type.operations.clear(container);
    // Map and list elements are loaded in place, through the address that add returns. A set has
    // no such second step: its element must be complete when it is added.
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (isMap)
            Load(type.element(), add(container, LoadKey(type.key(), entry.key(), depth).Data()), *entry, depth);
        else if (type.kind == TypeKind::Set)
            add(container, LoadNew(type.key(), *entry, depth).Data());
        else
            Load(type.element(), add(container, nullptr), *entry, depth);
    }
}

void Load(const TypeInfo& type, void* instance, const Json& json, int depth) {
    Expect(++depth <= MaxDepth, "less nesting");
    // Null is settled here for all kinds, so the cases below, Optional and Any among them, never
    // see it.
    if (json.is_null())
        return AssignNull(type, instance);
    switch (type.kind) {
    case TypeKind::Bool: Expect(json.is_boolean(), "true or false"); return Set(instance, json.get<bool>());
    case TypeKind::Byte: return Set(instance, Integer<uint8_t>(json));
    case TypeKind::Int32: return Set(instance, Integer<int32_t>(json));
    case TypeKind::UInt32: return Set(instance, Integer<uint32_t>(json));
    case TypeKind::Int64: return Set(instance, Integer<int64_t>(json));
    case TypeKind::Float: return Set(instance, static_cast<float>(Real(json)));
    case TypeKind::Double: return Set(instance, Real(json));
    case TypeKind::String: return Set(instance, Text(json));
    case TypeKind::Decimal: return Set(instance, Decimal::FromDouble(Real(json)));
    case TypeKind::DateTime: return Set(instance, Parsed<DateTime>(json, "a date"));
    case TypeKind::DateTimeOffset: return Set(instance, Parsed<DateTimeOffset>(json, "a date"));
    case TypeKind::TimeSpan: return Set(instance, Parsed<TimeSpan>(json, "a time span"));
    case TypeKind::Enum: {
        const int enumerator = Enumerator(type, json);
        std::memcpy(instance, &enumerator, sizeof enumerator);
        return;
    }
    case TypeKind::Class:
    case TypeKind::Pair: return LoadFields(type, instance, json, depth);
    case TypeKind::Optional: return Load(type.element(), type.operations.add(instance, nullptr), json, depth);
    // The new object is loaded before setTarget runs, so a failure while loading leaves the old
    // target in place.
    case TypeKind::Shared: return type.operations.setTarget(instance, LoadNew(type.element(), json, depth));
    case TypeKind::Any: return Set(instance, Boxed(json));
    case TypeKind::Reference: throw NotSupportedException("A reference to an object has no JSON form.");
    default: return LoadElements(type, instance, json, depth);
    }
}

} // namespace

Json ToJson(const Value& record) {
    return StoreTarget(record, 0);
}

std::string ToText(const Value& record) {
    return WriteJson(ToJson(record));
}

// Works directly on the instance and does not roll back: fields loaded before an error keep their
// new values.
void Fill(const Value& record, const Json& json) {
    if (!record)
        throw ArgumentNullException("There is no record to fill.");
    Load(*record.Type(), record.Data(), json, 0);
}

void FillFromText(const Value& record, std::string_view text) {
    // Depth is limited while parsing, because the library copies nested values recursively.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        Expect(depth <= MaxDepth, "less nesting");
        return true;
    };
    // With exceptions turned off, bad syntax yields a discarded value, which the next line reports
    // as InvalidDataException. The callback's own exception still passes through.
    const Json json = Json::parse(text, limitDepth, false);
    Expect(!json.is_discarded(), "JSON");
    Fill(record, json);
}

} // namespace RecordJson
