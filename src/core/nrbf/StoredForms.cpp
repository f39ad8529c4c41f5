/*
 * Works out the class names, member lists and slot types under which the format stores a type. A
 * lookup that misses the cache goes to MakeForm, which picks a record, sequence or hashed form by
 * the type's kind. These forms join names from NameOf with slots from MemberSlot and ElementSlot.
 * The resulting names, slots and layouts are kept in the graph and the forms point at them there,
 * so the graph has to outlive the forms.
 */
#include "core/nrbf/StoredForms.h"

#include "core/nrbf/SaveRules.h"

namespace Nrbf {
namespace {

constexpr std::string_view GameLibrary = TARNIA_SAVE_LIBRARY ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view BaseLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view QueueLibrary = "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view SetLibrary =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

constexpr SlotType Int32Slot{BinaryType::Primitive, Primitive::Int32};

// Tells the types that cannot be null by themselves, and so need a Nullable around them once they
// are optional or shared.
bool IsValueType(const TypeInfo& type) {
    return PrimitiveOf(type.kind) != Primitive::None || type.kind == TypeKind::DateTimeOffset ||
           type.kind == TypeKind::Enum || type.kind == TypeKind::Pair || type.isValueRecord;
}

/// In the format a class can always be null and shared, so a wrapper that only adds that has no form of its own.
const TypeInfo& Unwrapped(const TypeInfo& type) {
    const bool wraps = type.kind == TypeKind::Shared || type.kind == TypeKind::Optional;
    // Recursion peels nested wrappers: a Shared of an Optional of a String ends as the String. An
    // Optional of an Int32 stays as it is and becomes a Nullable.
    return wraps && !IsValueType(type.element()) ? Unwrapped(type.element()) : type;
}

// Expects the result of Unwrapped, where a wrapper that is left must hold a value type. On a type
// that was not unwrapped, an optional string would wrongly count as nullable.
bool IsNullable(const TypeInfo& unwrapped) {
    return unwrapped.kind == TypeKind::Shared || unwrapped.kind == TypeKind::Optional;
}

} // namespace

const StoredForm& StoredForms::Of(const TypeInfo& type) {
    const auto found = _forms.find(&type);
    // If MakeForm throws, nothing is cached and the next call throws again. References to map
    // elements survive a rehash, so a form handed out earlier stays valid while more types are
    // added.
    return found != _forms.end() ? found->second : _forms.emplace(&type, MakeForm(type)).first->second;
}

// An empty library in the result stands for the base library. ClassSlot and Generic both rely on
// that.
StoredForms::Name StoredForms::NameOf(const TypeInfo& wrapped) {
    const TypeInfo& type = Unwrapped(wrapped);
    switch (type.kind) {
    case TypeKind::Bool: return {"System.Boolean"};
    case TypeKind::Byte: return {"System.Byte"};
    case TypeKind::Int32: return {"System.Int32"};
    case TypeKind::UInt32: return {"System.UInt32"};
    case TypeKind::Int64: return {"System.Int64"};
    case TypeKind::Float: return {"System.Single"};
    case TypeKind::Double: return {"System.Double"};
    case TypeKind::String: return {"System.String"};
    case TypeKind::Decimal: return {"System.Decimal"};
    case TypeKind::DateTime: return {"System.DateTime"};
    case TypeKind::DateTimeOffset: return {"System.DateTimeOffset"};
    case TypeKind::TimeSpan: return {"System.TimeSpan"};
    case TypeKind::Any: return {"System.Object"};
    case TypeKind::List: return Generic("Collections.Generic.List", {&type.element()});
    case TypeKind::Queue: return Generic("Collections.Generic.Queue", {&type.element()}, QueueLibrary);
    case TypeKind::Set: return Generic("Collections.Generic.HashSet", {&type.key()}, SetLibrary);
    case TypeKind::Map: return Generic("Collections.Generic.Dictionary", {&type.key(), &type.element()});
    case TypeKind::Pair: return Generic("Collections.Generic.KeyValuePair", {&type.key(), &type.element()});
    case TypeKind::Optional:
    case TypeKind::Shared: return Generic("Nullable", {&type.element()});
    case TypeKind::Array: {
        // The array lives in its element's library, so an array of Int32 is "System.Int32[]" with
        // an empty library.
        const Name element = NameOf(type.element());
        return {element.text + "[]", element.library};
    }
    default: return {type.FullName(), GameLibrary};
    }
}

// Builds the name with the number of arguments after a backtick and each argument in its own
// brackets. A Map from Int32 to String gives
// "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib, ...],[System.String, mscorlib,
// ...]]", where the dots stand for the rest of BaseLibrary.
StoredForms::Name StoredForms::Generic(std::string_view name, std::initializer_list<const TypeInfo*> arguments,
                                       std::string_view library) {
    std::string text = "System." + std::string(name) + '`' + std::to_string(arguments.size());
    char opening = '[';
    for (const TypeInfo* argument : arguments) {
        const Name inner = NameOf(*argument);
        text.append({opening, '['}).append(inner.text).append(", ");
        // Inside the brackets the base library must be spelled out, while the outer type's library
        // is returned beside the text.
        text.append(inner.library.empty() ? BaseLibrary : inner.library).push_back(']');
        opening = ',';
    }
    return {text + ']', library};
}

SlotType StoredForms::ClassSlot(const Name& name) {
    const BinaryType kind = name.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
    // The text goes into the graph because the name passed in is usually a temporary.
    return {kind, Primitive::None, _graph.Keep(name.text), name.library};
}

SlotType StoredForms::ArraySlot(const SlotType& element) {
    switch (element.kind) {
    case BinaryType::Primitive: return {BinaryType::PrimitiveArray, element.primitive};
    case BinaryType::String: return {BinaryType::StringArray};
    case BinaryType::Object: return {BinaryType::ObjectArray};
    // Arrays of classes are named as classes themselves. An element that is an Int32 array arrives
    // as the class "System.Int32[]" and leaves as "System.Int32[][]".
    default: return ClassSlot({std::string(element.className) + "[]", element.library});
    }
}

SlotType StoredForms::ElementSlot(const TypeInfo& wrapped) {
    const TypeInfo& type = Unwrapped(wrapped);
    if (const Primitive primitive = PrimitiveOf(type.kind); primitive != Primitive::None)
        return {BinaryType::Primitive, primitive};
    if (type.kind == TypeKind::String)
        return {BinaryType::String};
    if (type.kind == TypeKind::Any)
        return {BinaryType::Object};
    return ClassSlot(NameOf(type));
}

// Differs from ElementSlot in two cases. A nullable member is declared as a plain object, while a
// nullable element keeps its Nullable class name. An Int32 array as a member is a PrimitiveArray,
// while as an element it is a class slot.
SlotType StoredForms::MemberSlot(const TypeInfo& wrapped) {
    const TypeInfo& type = Unwrapped(wrapped);
    if (IsNullable(type))
        return {BinaryType::Object};
    return type.kind == TypeKind::Array ? ArraySlot(ElementSlot(type.element())) : ElementSlot(type);
}

const ClassLayout* StoredForms::Layout(const Name& name, std::vector<MemberLayout> members) {
    return &_graph.Keep(ClassLayout{_graph.Keep(name.text), name.library, std::move(members)});
}

// Takes a map as well as a pair, since both have a key and an element. The name is built here
// because NameOf would call a map a Dictionary.
const ClassLayout* StoredForms::PairLayout(const TypeInfo& pairOrMap) {
    const TypeInfo& key = pairOrMap.key();
    const TypeInfo& value = pairOrMap.element();
    return Layout(Generic("Collections.Generic.KeyValuePair", {&key, &value}),
                  {{"key", MemberSlot(key)}, {"value", MemberSlot(value)}});
}

StoredForm StoredForms::RecordForm(const TypeInfo& type) {
    std::vector<MemberLayout> members;
    // Members follow the order of Fields(). Their types are only named, not given forms of their
    // own, so a record that holds a list of itself does not recurse without end.
    for (const FieldInfo& field : type.Fields()) {
        if (IsSaved(field))
            members.push_back({field.name, MemberSlot(field.type())});
    }
    return {Layout(NameOf(type), std::move(members))};
}

StoredForm StoredForms::SequenceForm(const TypeInfo& type) {
    StoredForm form{.element = &_graph.Keep(ElementSlot(type.element()))};
    // An array needs no more than its element slot, so its layout stays null. A list or queue is a
    // class around such an array, with the member names of .NET's own fields.
    const SlotType array = ArraySlot(*form.element);
    if (type.kind == TypeKind::List)
        form.layout = Layout(NameOf(type), {{"_items", array}, {"_size", Int32Slot}, {"_version", Int32Slot}});
    if (type.kind == TypeKind::Queue) {
        form.layout = Layout(NameOf(type), {{"_array", array},
                                            {"_head", Int32Slot},
                                            {"_tail", Int32Slot},
                                            {"_size", Int32Slot},
                                            {"_version", Int32Slot}});
    }
    return form;
}

StoredForm StoredForms::HashedForm(const TypeInfo& type) {
    const bool isMap = type.kind == TypeKind::Map;
    const TypeInfo& key = type.key();
    // An Int32 or String key selects the generic comparer, an enumeration or a record key the
    // object comparer.
    const bool isEquatable = PrimitiveOf(key.kind) != Primitive::None || key.kind == TypeKind::String;
    const Name comparerName = Generic(isEquatable ? "Collections.Generic.GenericEqualityComparer"
                                                  : "Collections.Generic.ObjectEqualityComparer",
                                      {&key});
    // The comparer has no members. As forms are cached, one shared node serves the type's form.
    Node& comparer = _graph.AddObject(*Layout(comparerName, {}));
    comparer.shared = true;

    StoredForm form{.entry = isMap ? PairLayout(type) : nullptr, .comparer = &comparer};
    // Needs the entry set just before. A map's elements are its pairs, named with no library and
    // so as a system class; a set's elements are its keys.
    form.element = &_graph.Keep(isMap ? ClassSlot({std::string(form.entry->name)}) : ElementSlot(key));
    std::vector<MemberLayout> members{
        {"Version", Int32Slot}, {"Comparer", ClassSlot(comparerName)}, {isMap ? "HashSize" : "Capacity", Int32Slot}};
    // Copies the three members before the array is added, so the empty layout is the full one
    // without its last member. A full map has Version, Comparer, HashSize and KeyValuePairs.
    form.emptyLayout = Layout(NameOf(type), members);
    members.push_back({isMap ? "KeyValuePairs" : "Elements", ArraySlot(*form.element)});
    form.layout = Layout(NameOf(type), std::move(members));
    return form;
}

StoredForm StoredForms::MakeForm(const TypeInfo& type) {
    // Checks this type only; the types of its members are checked when their own forms are asked
    // for.
    RequireSaved(type);
    switch (type.kind) {
    case TypeKind::DateTimeOffset:
        return {Layout(NameOf(type), {{"DateTime", {BinaryType::Primitive, Primitive::DateTime}},
                                      {"OffsetMinutes", {BinaryType::Primitive, Primitive::Int16}}})};
    // An enumeration is a class with a single Int32 member, under the name .NET gives to an
    // enumeration's underlying field.
    case TypeKind::Enum: return {Layout(NameOf(type), {{"value__", Int32Slot}})};
    case TypeKind::Pair: return {PairLayout(type)};
    case TypeKind::List:
    case TypeKind::Array:
    case TypeKind::Queue: return SequenceForm(type);
    case TypeKind::Set:
    case TypeKind::Map: return HashedForm(type);
    default: return RecordForm(type);
    }
}

} // namespace Nrbf
