/*
 * Rebuilds described values from the bytes of a save. `ReadGraph` parses the bytes into a graph,
 * and `RecordReader` walks it from the root, with `Load` choosing by the kind of the wanted type
 * and calling itself for fields and elements. The free functions convert single slots and throw if
 * the stored form does not fit. Layouts are bound to this build's types once and then reused, and
 * a shared node is loaded once for each type it is wanted as, so references to it meet in the same
 * value.
 */
#include "core/maths/Decimal.h"
#include "core/nrbf/Nrbf.h"
#include "core/nrbf/SaveRules.h"
#include "core/nrbf/UnknownRecord.h"
#include "core/reflection/NullValue.h"
#include "core/time/DateTimeOffset.h"

#include <bit>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

namespace Nrbf {
namespace {

// 840 minutes, the furthest that an offset may lie from UTC in either direction.
constexpr int MaxOffsetMinutes = 14 * 60;

[[noreturn]] void Mismatch(std::string_view expected) {
    throw SerializationException("The stored value is not a valid " + std::string(expected) + ".");
}

template <class T>
T& As(void* instance) {
    return *static_cast<T*>(instance);
}

// The primitive is tested as well as the node, because a decimal slot carries a text node too and
// must not pass for a string.
const Node& NodeOf(const Slot& slot, NodeKind kind, std::string_view expected) {
    if (slot.primitive != Primitive::None || !slot.node || slot.node->kind != kind)
        Mismatch(expected);
    return *slot.node;
}

/// The member under the first of these names that the object has.
const Slot& Member(const Node& object, std::initializer_list<std::string_view> names) {
    // The order of the names is the order of preference, and the first one is used in the error,
    // so the list must not be empty.
    for (const std::string_view name : names) {
        if (const Slot* member = object.Find(name))
            return *member;
    }
    throw SerializationException("The member " + std::string(*names.begin()) + " is missing.");
}

// `bits` holds the raw pattern, so narrow signed types are cast to their own width to recover the
// sign: an SByte of FF is -1, not 255. Types not listed, UInt64 among them, are refused.
int64_t AnyInteger(const Slot& slot) {
    switch (slot.primitive) {
    case Primitive::SByte: return static_cast<int8_t>(slot.bits);
    case Primitive::Int16: return static_cast<int16_t>(slot.bits);
    case Primitive::Int32: return static_cast<int32_t>(slot.bits);
    case Primitive::Byte:
    case Primitive::UInt16:
    case Primitive::UInt32:
    case Primitive::Int64: return static_cast<int64_t>(slot.bits);
    default: Mismatch("number");
    }
}

/// Any width is taken if the number fits, so a field can be widened without losing older saves.
template <class T>
T Integer(const Slot& slot) {
    const int64_t number = AnyInteger(slot);
    // An Int32 of 300 passes for an `int32_t` but not for a `uint8_t`, and a negative number fails
    // for unsigned types.
    if (!std::in_range<T>(number))
        Mismatch("number of that size");
    return static_cast<T>(number);
}

// Whole numbers are taken too, so a field may change from an integer to a real type. A double read
// into a float is rounded, not refused.
template <class T>
T Real(const Slot& slot) {
    if (slot.primitive == Primitive::Single)
        return std::bit_cast<float>(static_cast<uint32_t>(slot.bits));
    if (slot.primitive == Primitive::Double)
        return static_cast<T>(std::bit_cast<double>(slot.bits));
    return static_cast<T>(AnyInteger(slot));
}

// Unlike `Integer`, this demands the exact stored type and converts nothing.
uint64_t Bits(const Slot& slot, Primitive primitive, std::string_view expected) {
    if (slot.primitive != primitive)
        Mismatch(expected);
    return slot.bits;
}

// A slot of another type and a text that does not parse end in the same error.
Decimal ToDecimal(const Slot& slot) {
    const auto number = slot.primitive == Primitive::Decimal ? Decimal::Parse(slot.node->text) : std::nullopt;
    if (!number)
        Mismatch("decimal");
    return *number;
}

DateTime ToDate(const Slot& slot) {
    const uint64_t bits = Bits(slot, Primitive::DateTime, "date");
    // The ticks lie below `DateKindShift` and the kind above it. The mask can let through more
    // ticks than a date may have, hence the check that follows.
    const auto ticks = static_cast<int64_t>(bits & ((uint64_t{1} << DateKindShift) - 1));
    if (ticks > DateTime::MaxTicks)
        Mismatch("date");
    // The fourth kind is a local time in the hour that the end of summer time repeats.
    return DateTime(ticks, std::min(static_cast<DateTimeKind>(bits >> DateKindShift), DateTimeKind::Local));
}

// `StoreMoment` keeps the UTC time and the offset apart, so a stored 10:00 with 120 minutes stands
// for 12:00 at +02:00.
DateTimeOffset ToMoment(const Slot& slot) {
    const Node& object = NodeOf(slot, NodeKind::Object, "date with an offset");
    const int minutes = Integer<int16_t>(Member(object, {"OffsetMinutes"}));
    if (std::abs(minutes) > MaxOffsetMinutes)
        Mismatch("offset from UTC");
    return DateTimeOffset(ToDate(Member(object, {"DateTime"}))).ToOffset(TimeSpan(0, minutes, 0));
}

// An enumerator may be a bare number or an object that wraps one. Null must have been dealt with
// before, as `Load` does, since the node is used unchecked.
int ToEnumerator(const Slot& slot) {
    if (slot.primitive != Primitive::None)
        return Integer<int>(slot);
    return Integer<int>(Member(*slot.node, {"value__"}));
}

/// The used part of a collection's array. A queue's wraps around.
struct Elements {
    std::span<const Slot> array;
    size_t first = 0;
    size_t count = array.size();

    // With four places, `first` 3 and `count` 3, the indexes 0, 1, 2 reach places 3, 0, 1. An
    // empty array has a count of 0, so the division by its size is not reached.
    const Slot& operator[](size_t index) const { return array[(first + index) % array.size()]; }
};

// Accepts a bare array, an object with `_size` (a list or queue), or one that holds its array
// under `KeyValuePairs` or `Elements` (a map or set).
Elements ElementsOf(const Slot& slot) {
    const auto array = [](const Slot& member) { return NodeOf(member, NodeKind::Array, "collection").slots; };
    if (!slot.node || slot.node->kind != NodeKind::Object)
        return {array(slot)};

    const Node& object = *slot.node;
    // The array can have spare places at its end, so `_size` and not the array's length says how
    // many elements count. A negative size or head already fails in `Integer<size_t>`.
    if (const Slot* size = object.Find("_size")) {
        const Slot* head = object.Find("_head");
        const Elements elements{array(Member(object, {"_items", "_array"})), head ? Integer<size_t>(*head) : 0,
                                Integer<size_t>(*size)};
        if (elements.count > elements.array.size() || elements.first > elements.array.size())
            Mismatch("size of a collection");
        return elements;
    }
    for (const std::string_view name : {"KeyValuePairs", "Elements"}) {
        if (const Slot* member = object.Find(name))
            return {array(*member)};
    }
    // An empty set or map is stored without an array, so the comparer alone shows that this is a
    // collection.
    if (!object.Find("Comparer"))
        Mismatch("collection");
    return {};
}

// Picks the type for a number in an untyped slot. A primitive that none of these types stands for,
// such as Int16, gives null, and `LoadBoxed` then keeps the slot as it is.
const TypeInfo* TypeOfPrimitive(Primitive primitive) {
    static const TypeInfo* const types[] = {
        &TypeOf<bool>(),  &TypeOf<uint8_t>(), &TypeOf<int32_t>(), &TypeOf<uint32_t>(), &TypeOf<int64_t>(),
        &TypeOf<float>(), &TypeOf<double>(),  &TypeOf<Decimal>(), &TypeOf<DateTime>(), &TypeOf<TimeSpan>()};
    for (const TypeInfo* type : types) {
        if (PrimitiveOf(type->kind) == primitive)
            return type;
    }
    return nullptr;
}

/// Makes described values from a graph. The graph's shape has been checked, so plain recursion is safe.
class RecordReader {
public:
    explicit RecordReader(std::shared_ptr<const Graph> graph) : _graph(std::move(graph)) {}

    // Here the file decides the type, not a declaration. An `UnknownRecord` takes a share of the
    // graph, because its slot points to a node in it.
    Value LoadBoxed(const Slot& slot) {
        if (slot.IsNull())
            return {};
        const TypeInfo* type = StoredType(slot);
        return type ? LoadTarget(*type, slot) : Value::Of(UnknownRecord{_graph, slot});
    }

private:
    /// What a class of the file is in this build.
    struct Binding {
        /// Null if this build has no such class, or must not make one from a file.
        const TypeInfo* type = nullptr;
        /// One for each stored member; null for one that is no longer saved.
        std::vector<const FieldInfo*> fields;
    };

    static Binding MakeBinding(const ClassLayout& layout) {
        if (layout.name == "System.DateTimeOffset")
            return {&TypeOf<DateTimeOffset>()};
        const TypeInfo* type = TypeInfo::Find(layout.name);
        // A name in the file can lead only to an enum or to a saved type that can be created; any
        // other registered type is treated as absent.
        if (!type || !(type->kind == TypeKind::Enum || (type->isSaved && type->operations.create)))
            return {};
        Binding binding{type};
        for (const MemberLayout& member : layout.members) {
            const FieldInfo* field = type->FindField(member.name);
            // Null is pushed rather than skipped, so that field i still belongs to slot i in
            // `LoadRecord`.
            binding.fields.push_back(field && IsSaved(*field) ? field : nullptr);
        }
        return binding;
    }

    // The reference stays valid while nested records add bindings, because an `unordered_map` does
    // not move its elements. `LoadRecord` depends on this.
    const Binding& Bind(const ClassLayout& layout) {
        const auto [entry, isNew] = _bindings.try_emplace(&layout);
        if (isNew)
            entry->second = MakeBinding(layout);
        return entry->second;
    }

    // The slot must not be null. Arrays have no layout and so give no type.
    const TypeInfo* StoredType(const Slot& slot) {
        if (slot.primitive != Primitive::None)
            return TypeOfPrimitive(slot.primitive);
        if (slot.node->kind == NodeKind::String)
            return &TypeOf<std::string>();
        return slot.node->layout ? Bind(*slot.node->layout).type : nullptr;
    }

    Value LoadNew(const TypeInfo& type, const Slot& slot) {
        // The new instance starts with its defaults, and a field that the file does not mention
        // keeps them.
        Value value = type.Create();
        Load(type, value.Data(), slot);
        return value;
    }

    Value LoadTarget(const TypeInfo& type, const Slot& slot) {
        if (!slot.node || !slot.node->shared)
            return LoadNew(type, slot);
        // The type is part of the key because one node can be wanted as different types. The entry
        // is filled only after `LoadNew` returns, so this counts on a graph without cycles; the
        // reference survives nested insertions into the map.
        Value& target = _sharedTargets[{slot.node, &type}];
        if (!target)
            target = LoadNew(type, slot);
        return target;
    }

    Value LoadShared(const TypeInfo& declared, const Slot& slot) {
        // Only classes can have a more derived type in the file. For the rest, such as a shared
        // list, the declared type is the one to make.
        if (declared.kind != TypeKind::Class)
            return LoadTarget(declared, slot);
        const TypeInfo* stored = StoredType(slot);
        if (!stored || !stored->Is(declared))
            Mismatch(declared.FullName());
        return LoadTarget(*stored, slot);
    }

    // Fills an instance that already exists. The caller owns it, and on an exception it may be
    // left partly filled.
    void Load(const TypeInfo& type, void* instance, const Slot& slot) {
        if (slot.IsNull())
            return AssignNull(type, instance);
        switch (type.kind) {
        case TypeKind::Bool: As<bool>(instance) = Bits(slot, Primitive::Boolean, "boolean") != 0; break;
        case TypeKind::Byte: As<uint8_t>(instance) = Integer<uint8_t>(slot); break;
        case TypeKind::Int32: As<int32_t>(instance) = Integer<int32_t>(slot); break;
        case TypeKind::UInt32: As<uint32_t>(instance) = Integer<uint32_t>(slot); break;
        case TypeKind::Int64: As<int64_t>(instance) = Integer<int64_t>(slot); break;
        case TypeKind::Float: As<float>(instance) = Real<float>(slot); break;
        case TypeKind::Double: As<double>(instance) = Real<double>(slot); break;
        case TypeKind::String: As<std::string>(instance) = NodeOf(slot, NodeKind::String, "text").text; break;
        case TypeKind::Decimal: As<Decimal>(instance) = ToDecimal(slot); break;
        case TypeKind::DateTime: As<DateTime>(instance) = ToDate(slot); break;
        case TypeKind::DateTimeOffset: As<DateTimeOffset>(instance) = ToMoment(slot); break;
        case TypeKind::TimeSpan:
            As<TimeSpan>(instance) = TimeSpan(static_cast<int64_t>(Bits(slot, Primitive::TimeSpan, "time span")));
            break;
        case TypeKind::Enum: {
            const int enumerator = ToEnumerator(slot);
            // Copies a whole `int`, so each described enum must be that wide.
            std::memcpy(instance, &enumerator, sizeof enumerator);
            break;
        }
        case TypeKind::Class: LoadRecord(type, instance, slot); break;
        case TypeKind::List:
        case TypeKind::Array:
        case TypeKind::Queue:
        case TypeKind::Set:
        case TypeKind::Map: LoadCollection(type, instance, ElementsOf(slot)); break;
        // `add` makes the contained value and returns its place, which is then filled like any
        // other.
        case TypeKind::Optional: Load(type.element(), type.operations.add(instance, nullptr), slot); break;
        case TypeKind::Pair: LoadPair(type, instance, NodeOf(slot, NodeKind::Object, "pair")); break;
        case TypeKind::Shared: type.operations.setTarget(instance, LoadShared(type.element(), slot)); break;
        case TypeKind::Any: As<Value>(instance) = LoadBoxed(slot); break;
        case TypeKind::Reference: RequireSaved(type); break;
        }
    }

    void LoadRecord(const TypeInfo& type, void* record, const Slot& slot) {
        const Node& object = NodeOf(slot, NodeKind::Object, type.FullName());
        const Binding& binding = Bind(*object.layout);
        // The type must match exactly. A derived class is accepted only behind a shared pointer,
        // where `LoadShared` has already chosen the stored type.
        if (binding.type != &type)
            Mismatch(type.FullName());
        for (size_t i = 0; i < object.slots.size(); ++i) {
            const FieldInfo* field = binding.fields[i];
            try {
                if (field)
                    Load(field->type(), field->In(record), object.slots[i]);
            } catch (const SerializationException& error) {
                // Each level puts its own name in front as the error rises, giving a path such as
                // `Outer.a: Inner.b: ...`. Only the `Load` above throws here, so `field` is not
                // null.
                throw SerializationException(type.Name() + "." + field->name + ": " + error.Message());
            }
        }
    }

    // The names cover the key-value pair and both tuple types of .NET.
    void LoadPair(const TypeInfo& type, void* pair, const Node& object) {
        Load(type.key(), type.Fields()[0].In(pair), Member(object, {"key", "Item1", "m_Item1"}));
        Load(type.element(), type.Fields()[1].In(pair), Member(object, {"value", "Item2", "m_Item2"}));
    }

    void LoadCollection(const TypeInfo& type, void* collection, const Elements& elements) {
        const TypeOperations& operations = type.operations;
        // A default value may already hold elements, which would otherwise mix with the stored
        // ones.
        operations.clear(collection);
        // A set element is loaded completely before it is added, since its value decides its
        // place. Elements of lists, arrays and queues are added first and filled where they stand.
        for (size_t i = 0; i < elements.count; ++i) {
            if (type.kind == TypeKind::Map)
                LoadEntry(type, collection, NodeOf(elements[i], NodeKind::Object, "entry of a dictionary"));
            else if (type.kind == TypeKind::Set)
                operations.add(collection, LoadNew(type.key(), elements[i]).Data());
            else
                Load(type.element(), operations.add(collection, nullptr), elements[i]);
        }
        // Three entries with only two different keys leave a count of 2 and are refused. A set
        // gets no such check.
        if (type.kind == TypeKind::Map && operations.count(collection) != elements.count)
            throw SerializationException("A dictionary holds the same key twice.");
    }

    void LoadEntry(const TypeInfo& type, void* map, const Node& entry) {
        // The key must be complete before `add` can find its place; the value is then loaded
        // straight into the map.
        const Value key = LoadNew(type.key(), Member(entry, {"key"}));
        Load(type.element(), type.operations.add(map, key.Data()), Member(entry, {"value"}));
    }

    std::shared_ptr<const Graph> _graph;
    // Keyed by address, which holds because `_graph` keeps the layouts alive.
    std::unordered_map<const ClassLayout*, Binding> _bindings;
    std::map<std::pair<const Node*, const TypeInfo*>, Value> _sharedTargets;
};

} // namespace

Value Read(std::string_view bytes) {
    const auto graph = std::make_shared<Graph>();
    ReadGraph(bytes, *graph);
    // The root is loaded like an untyped slot, so its class comes from the file.
    return RecordReader(graph).LoadBoxed({.node = graph->root});
}

} // namespace Nrbf
