/*
 * Parses a binary stream into a graph, in one pass over the bytes and a second over the
 * references. `ReadStream` takes the header and then the top-level records; `ReadNode` makes a
 * node from the head of each record, then fills its slots, calling itself for nested records. A
 * reference may name a record that comes later, so it is only noted at first, and `Link` resolves
 * them all once every id is known. Texts and names are mostly views into the graph's own copy of
 * the bytes. Lengths, depth and slots are limited while reading, before memory is spent on them.
 */
#include "core/nrbf/Graph.h"
#include "core/nrbf/SerializationException.h"
#include "core/nrbf/Wire.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace Nrbf {
namespace {

/// Slots that a stream may hold beyond one for each of its bytes: runs of nulls, the spare capacity of lists.
constexpr size_t SpareSlots = 1 << 17;
constexpr size_t MaxLibraryName = 512;
constexpr size_t MaxRank = 32;

class GraphReader {
public:
    // The bytes are copied into the graph first, so that the views made from them live as long as
    // its nodes. The budget for slots covers the whole stream: 1000 bytes may ask for 1000 +
    // 131072 = 132072 of them.
    GraphReader(std::string_view bytes, Graph& graph)
        : _graph(graph), _bytes(graph.Keep(bytes)), _slotsLeft(bytes.size() + SpareSlots) {}

    const Node& ReadStream() {
        const int32_t rootId = ReadHeader();
        for (RecordType type = ReadRecordType(); type != RecordType::MessageEnd; type = ReadRecordType())
            ReadNode(type, 1);
        // Must come before `Refer`, which searches the sorted ids. Referring to the root counts as
        // one more way to reach it, so a root that a slot also leads to becomes shared.
        Link();
        return Refer(rootId);
    }

private:
    struct Identified {
        int32_t id;
        Node* node;
        // Whether something already leads to the node. The next arrival then marks it as shared.
        bool referred = false;
    };

    // The pointer stays good until `Link`, because the graph never moves its slots.
    struct Reference {
        Slot* slot;
        int32_t id;
    };

    [[noreturn]] void Fail(const std::string& problem) const {
        throw SerializationException(problem + " (at byte " + std::to_string(_position) + ").");
    }

    std::string_view Take(size_t count) {
        // Compared with what is left, not added to the position, so that a huge count cannot
        // overflow.
        if (count > _bytes.size() - _position)
            Fail("The stream ends too early");
        _position += count;
        return {_bytes.data() + _position - count, count};
    }

    // Copied byte by byte because values in the stream are not aligned. The format is
    // little-endian, and this takes the machine to be so too.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    size_t ReadCount() {
        const auto count = Read<int32_t>();
        // Tested while still signed: as a `size_t` a negative count would become enormous.
        if (count < 0)
            Fail("A count is negative");
        return count;
    }

    // The length comes in groups of bits, lowest first, and a byte below `MoreLength` ends it. In
    // the format's groups of seven, the bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    std::string_view ReadText() {
        size_t length = 0;
        for (int shift = 0; shift < 32; shift += LengthBits) {
            const auto byte = Read<uint8_t>();
            length |= static_cast<size_t>(byte & ~MoreLength) << shift;
            if (byte < MoreLength)
                return Take(length);
        }
        Fail("The length of a text is malformed");
    }

    std::string_view ReadCharacter() {
        const size_t start = _position;
        // The leading one bits of the first UTF-8 byte tell the length of the character: 0xE2 has
        // three, so two more bytes follow. An ASCII byte has none, and the max turns the -1 into
        // 0.
        Take(std::max(std::countl_one(Read<uint8_t>()) - 1, 0));
        return _bytes.substr(start, _position - start);
    }

    int32_t ReadHeader() {
        if (Read<RecordType>() != RecordType::Header)
            Fail("The stream has no header");
        const auto rootId = Read<int32_t>();
        Read<int32_t>(); // The id of a remote call's headers.
        if (Read<int32_t>() != MajorVersion || Read<int32_t>() != MinorVersion)
            Fail("The version of the format is unknown");
        return rootId;
    }

    /// The type of the next record, past the libraries that may stand before it.
    RecordType ReadRecordType() {
        auto type = Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Read<RecordType>()) {
            const auto id = Read<int32_t>();
            const std::string_view name = ReadText();
            // An empty name would look like the system library, which is the one without a name.
            // An id may be defined only once.
            if (name.empty() || name.size() > MaxLibraryName || !_libraries.emplace(id, name).second)
                Fail("A library record is malformed");
        }
        return type;
    }

    std::string_view ReadLibrary() {
        const auto found = _libraries.find(Read<int32_t>());
        if (found == _libraries.end())
            Fail("A class names an undefined library");
        return found->second;
    }

    Primitive ReadPrimitiveType() {
        const auto primitive = Read<Primitive>();
        // `Char` and `Decimal` are allowed by name, since `ReadPrimitive` finds their length in
        // the stream and not through `SizeOf`.
        if (SizeOf(primitive) == 0 && primitive != Primitive::Char && primitive != Primitive::Decimal)
            Fail("A primitive type is unknown");
        return primitive;
    }

    SlotType ReadSlotType(BinaryType kind) {
        if (kind > BinaryType::PrimitiveArray)
            Fail("A member type is unknown");
        SlotType type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.primitive = ReadPrimitiveType();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class)
            type.className = ReadText();
        if (kind == BinaryType::Class)
            type.library = ReadLibrary();
        return type;
    }

    Slot ReadPrimitive(Primitive primitive) {
        if (primitive == Primitive::Decimal)
            return {primitive, 0, &_graph.AddString(ReadText())};
        if (primitive == Primitive::Char)
            return {primitive, 0, &_graph.AddString(ReadCharacter())};
        Slot slot{primitive};
        const std::string_view bytes = Take(SizeOf(primitive));
        // Fills the low bytes and leaves the rest zero. Signed values are not extended: an `Int16`
        // of -1 is kept as 0xFFFF.
        std::memcpy(&slot.bits, bytes.data(), bytes.size());
        return slot;
    }

    // The stream holds all names, then all kinds, then the details that some kinds need, hence
    // three passes; the second parks each kind in its member for the third. Members are added one
    // at a time, so a false count runs out of bytes instead of reserving memory for it.
    const ClassLayout& ReadLayout(int32_t id, bool hasLibrary) {
        ClassLayout layout{ReadText()};
        for (size_t left = ReadCount(); left > 0; --left)
            layout.members.push_back({ReadText()});
        for (MemberLayout& member : layout.members)
            member.type.kind = Read<BinaryType>();
        for (MemberLayout& member : layout.members)
            member.type = ReadSlotType(member.type.kind);
        if (hasLibrary)
            layout.library = ReadLibrary();
        // Remembered under the object's id, by which later `ClassWithId` records ask for the same
        // class.
        return *(_layouts[id] = &_graph.Keep(std::move(layout)));
    }

    const ClassLayout& ReadEarlierLayout() {
        const auto found = _layouts.find(Read<int32_t>());
        if (found == _layouts.end())
            Fail("An object reuses an undefined class");
        return *found->second;
    }

    // Called before slots are allocated, so a short stream cannot claim a huge array. What is
    // spent is never given back.
    size_t SpendSlots(size_t count) {
        if (count > _slotsLeft)
            Fail("A length is out of proportion to the stream");
        _slotsLeft -= count;
        return count;
    }

    /// Reads the record that fills the first of the slots, and returns how many it fills.
    size_t ReadSlots(std::span<Slot> slots, int depth) {
        switch (const RecordType type = ReadRecordType()) {
        case RecordType::ObjectNull: return 1;
        case RecordType::ObjectNullMultiple256: return CheckRun(Read<uint8_t>(), slots.size());
        case RecordType::ObjectNullMultiple: return CheckRun(ReadCount(), slots.size());
        case RecordType::MemberPrimitiveTyped: slots[0] = ReadPrimitive(ReadPrimitiveType()); return 1;
        // The slot stays null until `Link` fills it.
        case RecordType::MemberReference: _references.push_back({&slots[0], Read<int32_t>()}); return 1;
        default: slots[0].node = &ReadNode(type, depth + 1); return 1;
        }
    }

    size_t CheckRun(size_t nulls, size_t room) const {
        // A run of none would leave even the slot it was read for uncovered, and one that is too
        // long would spill past the end of the node.
        if (nulls == 0 || nulls > room)
            Fail("A run of nulls does not fit");
        return nulls;
    }

    Node& ReadContents(Node& node, int depth) {
        // The first slot that no record has covered yet. A run of 3 nulls read at slot 2 sets it
        // to 5, so slots 3 and 4 read nothing and stay null.
        size_t filled = 0;
        for (size_t i = 0; i < node.slots.size(); ++i) {
            // Objects take the type from their layout and arrays from their element type. A string
            // has neither, but it has no slots, so the loop does not run.
            const SlotType& type = node.layout ? node.layout->members[i].type : *node.elementType;
            const bool isPrimitive = type.kind == BinaryType::Primitive;
            if (isPrimitive && i < filled)
                Fail("A run of nulls covers a primitive");
            // Primitives of a declared type stand bare in the stream, with no record type before
            // them, and so cannot be null.
            if (isPrimitive)
                node.slots[i] = ReadPrimitive(type.primitive);
            else if (i >= filled)
                filled = i + ReadSlots(node.slots.subspan(i), depth);
        }
        return node;
    }

    Node& AddObject(const ClassLayout& layout) {
        SpendSlots(layout.members.size());
        return _graph.AddObject(layout);
    }

    Node& AddArray(const SlotType& elementType, size_t length) {
        return _graph.AddArray(_graph.Keep(elementType), SpendSlots(length));
    }

    Node& ReadRow(BinaryType elementKind) {
        // The length stands before the element type in the stream, so it has to be read first.
        const size_t length = ReadCount();
        return AddArray(ReadSlotType(elementKind), length);
    }

    Node& ReadBinaryArray() {
        const size_t start = _position;
        const auto shape = Read<ArrayShape>();
        const size_t rank = ReadCount();
        if (shape > ArrayShape::RectangularOffset || rank == 0 || rank > MaxRank)
            Fail("The shape of an array is malformed");
        size_t length = 1;
        for (size_t i = 0; i < rank; ++i)
            length = std::min(length * ReadCount(), _slotsLeft + 1);
        if (shape >= ArrayShape::SingleOffset)
            Take(rank * sizeof(int32_t));
        // Views everything from the shape byte to the last bound, as it stood in the stream.
        const std::string_view encodedShape = _bytes.substr(start, _position - start);

        Node& array = AddArray(ReadSlotType(Read<BinaryType>()), length);
        // A single or jagged array of rank 1 is fully described by its slots. Others would lose
        // their dimensions or bounds without this.
        if (shape > ArrayShape::Jagged || rank > 1)
            array.text = encodedShape;
        return array;
    }

    // Makes the node with its slots still empty; `ReadContents` fills them. Failing on unknown
    // types matters, as the size of such a record could not be told and the reader would lose its
    // place.
    Node& ReadHead(RecordType type, int32_t id) {
        switch (type) {
        case RecordType::ClassWithId: return AddObject(ReadEarlierLayout());
        case RecordType::SystemClassWithMembersAndTypes: return AddObject(ReadLayout(id, false));
        case RecordType::ClassWithMembersAndTypes: return AddObject(ReadLayout(id, true));
        case RecordType::BinaryObjectString: return _graph.AddString(ReadText());
        case RecordType::BinaryArray: return ReadBinaryArray();
        case RecordType::ArraySinglePrimitive: return ReadRow(BinaryType::Primitive);
        case RecordType::ArraySingleObject: return ReadRow(BinaryType::Object);
        case RecordType::ArraySingleString: return ReadRow(BinaryType::String);
        default: Fail("Record type " + std::to_string(static_cast<int>(type)) + " is not expected here");
        }
    }

    Node& ReadNode(RecordType type, int depth) {
        // Stops the recursion while reading. `CheckShape` cannot do that, since it runs only on a
        // finished graph.
        if (depth > MaxDepth)
            Fail("The records are nested too deeply");
        const auto id = Read<int32_t>();
        // The head must be read before the node is listed, and the node is listed before its
        // contents, so parents come before their children.
        Node& node = ReadHead(type, id);
        // Only positive ids can be referred to. A nested record already has its parent leading to it.
        if (id > 0)
            _identified.push_back({id, &node, depth > 1});
        else
            node.byValue = node.kind == NodeKind::Object;
        return ReadContents(node, depth);
    }

    // Sorted rather than hashed, so that no choice of ids makes the look-ups slow.
    void Link() {
        std::ranges::stable_sort(_identified, {}, &Identified::id);
        // Sorting has made equal ids neighbours. With duplicates gone, the binary search in
        // `Refer` has one answer at most.
        if (std::ranges::adjacent_find(_identified, {}, &Identified::id) != _identified.end())
            throw SerializationException("Two records have the same id.");
        for (const Reference& reference : _references)
            reference.slot->node = &Refer(reference.id);
    }

    const Node& Refer(int32_t id) {
        const auto found = std::ranges::lower_bound(_identified, id, {}, &Identified::id);
        if (found == _identified.end() || found->id != id)
            throw SerializationException("Record " + std::to_string(id) + " is referred to but missing.");
        // The first arrival at a top-level record leaves it unshared and the second marks it. A
        // nested record starts out as referred, so one reference is enough.
        found->node->shared = std::exchange(found->referred, true);
        return *found->node;
    }

    Graph& _graph;
    std::string_view _bytes;
    size_t _position = 0;
    size_t _slotsLeft;
    std::map<int32_t, std::string_view> _libraries;
    std::map<int32_t, const ClassLayout*> _layouts;
    std::vector<Identified> _identified;
    std::vector<Reference> _references;
};

} // namespace

void ReadGraph(std::string_view bytes, Graph& graph) {
    // The root is set only after the check, so a refused stream leaves `graph.root` as it was.
    const Node& root = GraphReader(bytes, graph).ReadStream();
    CheckShape(root);
    graph.root = &root;
}

} // namespace Nrbf
