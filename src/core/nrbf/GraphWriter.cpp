/*
 * Turns a finished graph of nodes into the bytes of an MS-NRBF stream. `WriteStream` writes the
 * header and then works through a queue of waiting nodes; writing a node's slots can append more
 * nodes, and the stream ends once the queue has run dry. Objects, strings and libraries draw their
 * ids from one counter. The maps of shared nodes, layouts and libraries decide whether something
 * is written in full or only referred to by an id given earlier, so a description has to precede
 * its first use.
 */
#include "core/nrbf/Graph.h"
#include "core/nrbf/Wire.h"

#include <map>
#include <unordered_map>

namespace Nrbf {
namespace {

constexpr int32_t NoHeaders = -1;

/// Writes breadth first: strings and value records stand in place, every other node follows its first reference.
class GraphWriter {
public:
    std::string WriteStream(const Node& root, size_t expectedSize) {
        _bytes.reserve(expectedSize);
        // Identifying the root first gives it id 1 and, if it is shared, enters it in `_sharedIds`
        // before a slot can lead back to it.
        Write(RecordType::Header, Identify(root).id, NoHeaders, MajorVersion, MinorVersion);
        _waiting.push_back({&root, _lastId});
        // Goes by index and asks for the size each time, because `WriteNode` may append to
        // `_waiting` and move its storage.
        for (size_t i = 0; i < _waiting.size(); ++i)
            WriteNode(*_waiting[i].node, _waiting[i].id);
        Write(RecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    struct Waiting {
        const Node* node;
        int32_t id;
    };

    struct Identity {
        int32_t id;
        bool isNew;
    };

    // Each argument is appended with the width of its own type and in the machine's byte order, so
    // the argument's type decides the layout. The format is little-endian, and a count must be
    // narrowed first, as `WriteCount` does.
    template <class... T>
    void Write(T... values) {
        (_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    void WriteCount(size_t count) { Write(static_cast<int32_t>(count)); }

    // The length goes first, seven bits to a byte from the low end, with the top bit set while
    // more follow. A length of 300 gives AC 02: its low byte 2C with the flag, then 300 >> 7 = 2.
    void WriteText(std::string_view text) {
        size_t length = text.size();
        for (; length >= MoreLength; length >>= LengthBits)
            Write(static_cast<uint8_t>(length | MoreLength));
        Write(static_cast<uint8_t>(length));
        _bytes += text;
    }

    Identity Identify(const Node& node) {
        // A node not marked as shared gets a new id on each call, so it must have a single
        // reference or it would be written twice.
        if (!node.shared)
            return {++_lastId, true};
        const auto [entry, isNew] = _sharedIds.try_emplace(&node);
        if (isNew)
            entry->second = ++_lastId;
        return {entry->second, isNew};
    }

    // A library record cannot stand inside another record, so this must run before the record that
    // uses the id is begun.
    void DeclareLibrary(std::string_view library) {
        if (library.empty() || _libraryIds.contains(library))
            return;
        Write(RecordType::BinaryLibrary, _libraryIds[library] = ++_lastId);
        WriteText(library);
    }

    // Kinds not named here have no details. `at` relies on the caller having declared the type's
    // library.
    void WriteTypeDetails(const SlotType& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
            Write(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
            WriteText(type.className);
        if (type.kind == BinaryType::Class)
            Write(_libraryIds.at(type.library));
    }

    void WriteLayout(const ClassLayout& layout, int32_t id) {
        DeclareLibrary(layout.library);
        for (const MemberLayout& member : layout.members)
            DeclareLibrary(member.type.library);

        const bool isSystem = layout.library.empty();
        Write(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        WriteText(layout.name);
        WriteCount(layout.members.size());
        // The format wants all names, then all kinds, then all details, hence three passes over
        // the same members.
        for (const MemberLayout& member : layout.members)
            WriteText(member.name);
        for (const MemberLayout& member : layout.members)
            Write(member.type.kind);
        for (const MemberLayout& member : layout.members)
            WriteTypeDetails(member.type);
        if (!isSystem)
            Write(_libraryIds.at(layout.library));
    }

    void WriteObjectHead(const ClassLayout& layout, int32_t id) {
        // Records kept from an older file bring their own copies of layouts, so an unseen one is compared by content.
        const auto [entry, isNew] = _describedAt.try_emplace(&layout);
        if (isNew)
            entry->second = _describedAtByContent.try_emplace(layout, id).first->second;
        // The ids match only if this very object introduced the layout. If object 1 described it,
        // object 5 writes just its own id and a pointer to 1.
        if (entry->second == id)
            WriteLayout(layout, id);
        else
            Write(RecordType::ClassWithId, id, entry->second);
    }

    static RecordType ArrayRecord(const Node& array) {
        if (!array.text.empty())
            return RecordType::BinaryArray;
        switch (array.elementType->kind) {
        case BinaryType::Primitive: return RecordType::ArraySinglePrimitive;
        case BinaryType::String: return RecordType::ArraySingleString;
        case BinaryType::Object: return RecordType::ArraySingleObject;
        default: return RecordType::BinaryArray;
        }
    }

    void WriteArrayHead(const Node& array, int32_t id) {
        const SlotType& element = *array.elementType;
        const RecordType record = ArrayRecord(array);
        DeclareLibrary(element.library);
        Write(record, id);
        // A non-empty `text` takes the place of shape, rank and length and is copied below as it
        // stands.
        if (array.text.empty()) {
            constexpr int32_t Rank = 1;
            if (record == RecordType::BinaryArray)
                Write(HoldsArrays(element) ? ArrayShape::Jagged : ArrayShape::Single, Rank);
            WriteCount(array.slots.size());
        }
        _bytes += array.text;
        if (record == RecordType::BinaryArray)
            Write(element.kind);
        WriteTypeDetails(element);
    }

    // Relies on the array kinds coming last in `BinaryType`. A class element counts as an array by
    // its name, as in `Item[]`.
    static bool HoldsArrays(const SlotType& element) {
        return element.kind >= BinaryType::ObjectArray || element.className.ends_with("[]");
    }

    void WriteNode(const Node& node, int32_t id) {
        switch (node.kind) {
        case NodeKind::String:
            Write(RecordType::BinaryObjectString, id);
            WriteText(node.text);
            break;
        case NodeKind::Object: WriteObjectHead(*node.layout, id); break;
        case NodeKind::Array: WriteArrayHead(node, id); break;
        }
        // An object's slots must match its layout's members one for one; an array's slots share
        // one element type.
        for (size_t i = 0; i < node.slots.size(); ++i)
            WriteSlot(node.slots[i], node.layout ? node.layout->members[i].type : *node.elementType);
    }

    void WritePrimitive(const Slot& slot) {
        if (slot.primitive == Primitive::Decimal)
            WriteText(slot.node->text);
        else if (slot.primitive == Primitive::Char)
            _bytes += slot.node->text;
        else
            _bytes.append(reinterpret_cast<const char*>(&slot.bits), SizeOf(slot.primitive));
    }

    // A primitive needs a type tag only where the declared slot doesn't already fix its type.
    void WriteSlot(const Slot& slot, const SlotType& type) {
        // Nulls go one by one: a long run would look out of proportion to the reader.
        if (slot.IsNull())
            return Write(RecordType::ObjectNull);
        if (slot.primitive != Primitive::None) {
            if (type.kind != BinaryType::Primitive)
                Write(RecordType::MemberPrimitiveTyped, slot.primitive);
            return WritePrimitive(slot);
        }

        const Node& node = *slot.node;
        // A value record is written in place under a negated id: with the counter at 6 it becomes
        // -7. It never enters `_sharedIds`, so nothing can refer to it.
        if (node.byValue)
            return WriteNode(node, -++_lastId);
        const auto [id, isNew] = Identify(node);
        if (isNew && node.kind == NodeKind::String)
            return WriteNode(node, id);
        // The reference is written now and the node itself later, which keeps long chains of
        // objects out of the call stack.
        if (isNew)
            _waiting.push_back({&node, id});
        Write(RecordType::MemberReference, id);
    }

    std::string _bytes;
    int32_t _lastId = 0;
    std::vector<Waiting> _waiting;
    std::unordered_map<const Node*, int32_t> _sharedIds;
    std::unordered_map<const ClassLayout*, int32_t> _describedAt;
    std::map<ClassLayout, int32_t> _describedAtByContent;
    // The keys borrow their text from the graph's layouts, which must outlive the writer.
    std::map<std::string_view, int32_t> _libraryIds;
};

} // namespace

std::string WriteGraph(const Node& root) {
    // A stream is a little smaller than its graph. Growing the buffer step by step would cost more than the writing.
    return GraphWriter().WriteStream(root, CheckShape(root));
}

} // namespace Nrbf
