/*
 * Turns a described value into a graph and hands it to `WriteGraph`. `Store` chooses by the kind
 * of the type and returns a slot, which holds a plain number itself and otherwise points to a
 * node. Targets of shared pointers and untyped slots pass through `StoreTarget`, which remembers
 * them by address and marks a node as shared when it is met again. Since the graph borrows texts
 * from the value, that value must stay alive and unchanged until the bytes are written.
 */
#include "core/maths/Decimal.h"
#include "core/nrbf/Nrbf.h"
#include "core/nrbf/SaveRules.h"
#include "core/nrbf/StoredForms.h"
#include "core/nrbf/UnknownRecord.h"
#include "core/nrbf/Wire.h"
#include "core/time/DateTimeOffset.h"

#include <algorithm>
#include <cstring>

namespace Nrbf {
namespace {

template <class T>
const T& As(const void* instance) {
    return *static_cast<const T*>(instance);
}

// Copies the raw bytes to the start of `bits`, its low end on a little-endian machine. Nothing is
// sign-extended: an Int16 of -1 is stored as FFFF, and `AnyInteger` restores the sign.
Slot Number(Primitive primitive, const void* instance) {
    Slot slot{primitive};
    std::memcpy(&slot.bits, instance, SizeOf(primitive));
    return slot;
}

Slot Count(size_t count) {
    return {Primitive::Int32, count};
}

// The counterpart of `ToDate`: ticks below the shift, kind above it.
Slot Date(DateTime date) {
    return {Primitive::DateTime, date.Ticks() | static_cast<uint64_t>(date.Kind()) << DateKindShift};
}

Slot To(const Node& node) {
    return {.node = &node};
}

/// Turns described values into a graph, which borrows their texts.
class RecordWriter {
public:
    Slot StoreBoxed(const Value& value) {
        if (value)
            RequireBoxable(*value.Type());
        return StoreTarget(value);
    }

private:
    Slot StoreTarget(const Value& target) {
        if (!target)
            return {};
        // A record that could not be understood goes back as it was read. Its slot points into the
        // graph it came from, which the `UnknownRecord` keeps alive.
        if (target.Type() == &TypeOf<UnknownRecord>())
            return target.As<UnknownRecord>()->slot;

        const auto stored = _stored.find(target.Data());
        // The right side is evaluated first, so the entry appears only once the whole target is
        // stored. Until then, a reference back to the target does not find it here.
        if (stored == _stored.end())
            return _stored[target.Data()] = Store(*target.Type(), target.Data());
        // Every node that `Store` gives is this writer's own.
        if (stored->second.node)
            const_cast<Node*>(stored->second.node)->shared = true;
        // Both slots point to the same node, so marking it at the second meeting also covers the
        // first. A bare number has no node to mark and is simply repeated.
        return stored->second;
    }

    Slot Store(const TypeInfo& type, const void* instance) {
        switch (type.kind) {
        case TypeKind::Bool:
        case TypeKind::Byte:
        case TypeKind::Int32:
        case TypeKind::UInt32:
        case TypeKind::Int64:
        case TypeKind::Float:
        case TypeKind::Double: return Number(PrimitiveOf(type.kind), instance);
        case TypeKind::String: return To(_graph.AddString(As<std::string>(instance)));
        case TypeKind::Decimal:
            // The decimal's text is a temporary, so `Keep` has to hold it for the graph, whereas a
            // string field can be borrowed.
            return {Primitive::Decimal, 0, &_graph.AddString(_graph.Keep(As<Decimal>(instance).ToString()))};
        case TypeKind::DateTime: return Date(As<DateTime>(instance));
        case TypeKind::TimeSpan: return {Primitive::TimeSpan, static_cast<uint64_t>(As<TimeSpan>(instance).Ticks())};
        case TypeKind::DateTimeOffset: return StoreMoment(type, As<DateTimeOffset>(instance));
        case TypeKind::Enum: return ValueObject(*_forms.Of(type).layout, {Number(Primitive::Int32, instance)});
        case TypeKind::Optional: return StoreOptional(type, instance);
        case TypeKind::Shared: return StoreTarget(type.operations.getTarget(instance));
        case TypeKind::Any: return StoreBoxed(As<Value>(instance));
        default: return type.IsContainer() ? StoreCollection(type, instance) : StoreRecord(type, instance);
        }
    }

    // The members must come in the layout's order and must not outnumber its slots, since the copy
    // checks neither.
    Slot Object(const ClassLayout& layout, std::initializer_list<Slot> members, bool byValue = false) {
        Node& node = _graph.AddObject(layout);
        node.byValue = byValue;
        std::ranges::copy(members, node.slots.begin());
        return To(node);
    }

    Slot ValueObject(const ClassLayout& layout, std::initializer_list<Slot> members) {
        return Object(layout, members, true);
    }

    Slot StoreMoment(const TypeInfo& type, const DateTimeOffset& moment) {
        // The offset is cut to whole minutes: +02:00 becomes 120.
        const auto minutes = static_cast<int16_t>(moment.Offset().Ticks() / TimeSpan::TicksPerMinute);
        return ValueObject(*_forms.Of(type).layout,
                           {Date(DateTime(moment.UtcDateTime().Ticks())), Number(Primitive::Int16, &minutes)});
    }

    // An empty optional makes no call, so the slot stays null.
    Slot StoreOptional(const TypeInfo& type, const void* optional) {
        Slot slot;
        type.operations.forEach(optional, [&](const void*, const void* value) { slot = Store(type.element(), value); });
        return slot;
    }

    Slot StoreRecord(const TypeInfo& type, const void* record) {
        const DepthGuard guard(_depth);
        Node& node = _graph.AddObject(*_forms.Of(type).layout);
        node.byValue = type.isValueRecord || type.kind == TypeKind::Pair;
        auto slot = node.slots.begin();
        // Relies on the layout listing exactly the saved fields in this same order; otherwise
        // values would land under the wrong names.
        for (const FieldInfo& field : type.Fields()) {
            if (IsSaved(field))
                *slot++ = Store(field.type(), field.In(record));
        }
        return To(node);
    }

    Slot StoreElements(const TypeInfo& type, const StoredForm& form, const void* collection) {
        Node& array = _graph.AddArray(*form.element, type.operations.count(collection));
        auto slot = array.slots.begin();
        // A map passes both key and element, a set only the key, and other collections only the
        // element.
        type.operations.forEach(collection, [&](const void* key, const void* element) {
            if (key && element)
                *slot++ = ValueObject(*form.entry, {Store(type.key(), key), Store(type.element(), element)});
            else
                *slot++ = key ? Store(type.key(), key) : Store(type.element(), element);
        });
        return To(array);
    }

    Slot StoreCollection(const TypeInfo& type, const void* collection) {
        const StoredForm& form = _forms.Of(type);
        const Slot elements = StoreElements(type, form, collection);
        // The array has no spare places, so a queue starts at 0 and its tail has wrapped round to
        // 0 as well.
        const Slot count = Count(elements.node->slots.size());
        const Slot zero = Count(0);
        switch (type.kind) {
        case TypeKind::Array: return elements;
        case TypeKind::List: return Object(*form.layout, {elements, count, zero});
        case TypeKind::Queue: return Object(*form.layout, {elements, zero, zero, count, zero});
        // An empty set or map uses a layout without an array member, which `ElementsOf` recognises
        // by its comparer.
        default:
            return count.bits == 0 ? Object(*form.emptyLayout, {zero, To(*form.comparer), zero})
                                   : Object(*form.layout, {zero, To(*form.comparer), count, elements});
        }
    }

    Graph _graph;
    // Must be declared after `_graph`, which it is built with.
    StoredForms _forms{_graph};
    std::unordered_map<const void*, Slot> _stored;
    int _depth = 0;
};

} // namespace

std::string Write(const Value& root) {
    RecordWriter writer;
    const Slot slot = writer.StoreBoxed(root);
    // Both tests are needed: a number has no node, but a decimal has one for its text.
    if (!slot.node || slot.primitive != Primitive::None)
        throw SerializationException("The root of a file must be a record.");
    // The nodes belong to `writer`, so it has to outlive this call.
    return WriteGraph(*slot.node);
}

} // namespace Nrbf
