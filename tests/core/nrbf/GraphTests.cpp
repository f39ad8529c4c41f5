/*
 * Builds binary streams by hand, reads them into a graph of nodes and checks the slots, the bytes
 * written back or the error raised. The helpers nest: `Bytes` and `Text` encode single records,
 * `Chain` and `NestedInPlace` string many together, and `Stream` puts the header and the end mark
 * around them. The first record with id 1 is the root, so each valid stream must define that id.
 */
#include "core/nrbf/Graph.h"
#include "core/nrbf/SerializationException.h"
#include "core/nrbf/Wire.h"

#include <gmock/gmock.h>

using namespace Nrbf;
using enum RecordType;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Copies each value's memory as it is, so the argument's type decides its width: a plain 2 takes
// four bytes, `uint8_t{2}` one. The expected byte order is that of a little-endian machine.
template <class... T>
std::string Bytes(T... values) {
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return bytes;
}

// The length prefix is a single byte here, which holds for texts shorter than 128 bytes; longer
// ones need more than one.
std::string Text(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

/// A whole stream whose root has the id 1.
std::string Stream(const std::string& records) {
    return Bytes(Header, 1, -1, 1, 0) + records + Bytes(MessageEnd);
}

/// Arrays that each refer `width` times to the next one.
std::string Chain(int length, int width) {
    std::string records;
    for (int id = 1; id < length; ++id) {
        records += Bytes(ArraySingleObject, id, width);
        for (int i = 0; i < width; ++i)
            records += Bytes(MemberReference, id + 1);
    }
    // The last array is empty and ends the chain. With a width of 2, 100 arrays take little space
    // but give 2^99 paths to the last one.
    return records + Bytes(ArraySingleObject, length, 0);
}

// Unlike in `Chain`, each array contains the next one directly as its only element, so the depth
// comes from nested records and not from references.
std::string NestedInPlace(int depth) {
    std::string records;
    for (int id = 1; id <= depth; ++id)
        records += Bytes(ArraySingleObject, id, 1);
    return records + Bytes(ObjectNull);
}

} // namespace

TEST(NrbfGraph, ReadsRunsOfNullsAndReferencesInBothDirections) {
    Graph graph;
    // The elements add up to 306: a reference, 2 nulls, a reference, 300 nulls, a number and a
    // reference. Id 7 is defined before the array that uses it and id 9 only after it, so a reader
    // has to resolve references once the later records are in.
    ReadGraph(Stream(Bytes(BinaryObjectString, 7) + Text("before") +
                     Bytes(ArraySingleObject, 1, 306, MemberReference, 9, ObjectNullMultiple256, uint8_t{2},
                           MemberReference, 7, ObjectNullMultiple, 300, MemberPrimitiveTyped, Primitive::Int32, 42,
                           MemberReference, 9, BinaryObjectString, 9) +
                     Text("after")),
              graph);

    const std::span<Slot> slots = graph.root->slots;
    ASSERT_EQ(slots.size(), 306u);
    EXPECT_EQ(std::ranges::count_if(slots, &Slot::IsNull), 302);
    EXPECT_EQ(slots[0].node->text, "after");
    EXPECT_EQ(slots[3].node->text, "before");
    EXPECT_EQ(slots[304].bits, 42u);
    // Both references to id 9 must lead to one shared node, not to two equal copies.
    EXPECT_EQ(slots[305].node, slots[0].node);
}

TEST(NrbfGraph, WritesBackFormsThatTheGameDoesNotUse) {
    // The first array has two dimensions of lengths 1 and 2, each with the lower bound 5. The
    // second counts 3 characters, not bytes: in UTF-8 they take 1, 2 and 3 bytes.
    const std::string streams[] = {
        Stream(Bytes(BinaryArray, 1, ArrayShape::RectangularOffset, 2, 1, 2, 5, 5, BinaryType::Primitive,
                     Primitive::Int32, 10, 20)),
        Stream(Bytes(ArraySinglePrimitive, 1, 3, Primitive::Char) + "aê€"),
    };
    for (const std::string& stream : streams) {
        Graph graph;
        ReadGraph(stream, graph);
        EXPECT_EQ(WriteGraph(*graph.root), stream);
    }
}

TEST(NrbfGraph, RefusesHostileStreams) {
    // Stops just before the type of its one member, so that the cases can add a bad one.
    const std::string oneMember = Bytes(SystemClassWithMembersAndTypes, 1) + Text("C") + Bytes(1) + Text("m");
    // Lengths are claims to be checked before memory is reserved. FF FF FF FF 07 encodes the
    // largest int as a string's length with no text behind it, while a sixth byte is more than a
    // length may have. Four dimensions of 2^16 multiply to 2^64, which would wrap to 0 in 64 bits.
    // The last cases are small streams that would exhaust the stack or the time of a careless
    // walk.
    const std::pair<std::string, const char*> cases[] = {
        {"", "ends too early"},
        {"{\"json\": true}", "no header"},
        {Bytes(Header, 1, -1, 2, 0), "version"},
        {Stream(""), "missing"},
        {Stream(Bytes(ArraySingleObject, 1, 1, MemberReference, 5)), "missing"},
        {Stream(Bytes(ArraySingleObject, 1, 0, ArraySingleObject, 1, 0)), "same id"},
        {Stream(Bytes(ClassWithId, 1, 9)), "undefined class"},
        {Stream(Bytes(ClassWithMembersAndTypes, 1) + Text("C") + Bytes(0, 2)), "undefined library"},
        {Stream(oneMember + Bytes(uint8_t{8})), "member type"},
        {Stream(oneMember + Bytes(BinaryType::Primitive, uint8_t{4})), "primitive type"},
        {Stream(Bytes(uint8_t{21}, 1)), "not expected"},
        {Stream(Bytes(BinaryObjectString, 1) + "\xff\xff\xff\xff\x07"), "ends too early"},
        {Stream(Bytes(BinaryObjectString, 1) + "\xff\xff\xff\xff\xff\xff"), "malformed"},
        {Stream(Bytes(SystemClassWithMembersAndTypes, 1) + Text("C") + Bytes(INT32_MAX)), "ends too early"},
        {Stream(Bytes(ArraySingleObject, 1, -1)), "negative"},
        {Stream(Bytes(ArraySingleObject, 1, INT32_MAX, ObjectNullMultiple, INT32_MAX)), "proportion"},
        {Stream(
             Bytes(BinaryArray, 1, ArrayShape::Rectangular, 4, 1 << 16, 1 << 16, 1 << 16, 1 << 16, BinaryType::Object)),
         "proportion"},
        {Stream(Bytes(ArraySingleObject, 1, 2, ObjectNullMultiple, 3)), "does not fit"},
        {Stream(Bytes(ArraySingleObject, 1, 1, MemberReference, 1)), "cycle"},
        {Stream(NestedInPlace(20'000)), "too deeply"},
        {Stream(Chain(20'000, 1)), "too deeply"},
        {Stream(Chain(100, 2)), "share too much"},
    };
    for (const auto& hostile : cases) {
        Graph graph;
        // The message is compared as well as the type, so a stream refused for another reason than
        // the intended one still fails.
        EXPECT_THAT([&] { ReadGraph(hostile.first, graph); },
                    ThrowsMessage<SerializationException>(HasSubstr(hostile.second)))
            << "case " << &hostile - cases;
    }
}
