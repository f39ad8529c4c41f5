#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The contents of an MS-NRBF stream as plain data, with no knowledge of the game's classes.
namespace Nrbf {

/// The format's PrimitiveTypeEnumeration.
enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The format's BinaryTypeEnumeration.
enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

/// The declared type of a member or of an array's elements.
struct SlotType {
    BinaryType kind = BinaryType::Object;
    Primitive primitive = Primitive::None;
    std::string_view className;
    std::string_view library;

    auto operator<=>(const SlotType&) const = default;
};

struct MemberLayout {
    std::string_view name;
    SlotType type;

    auto operator<=>(const MemberLayout&) const = default;
};

/// A class as a stream describes it. The system library has no name.
struct ClassLayout {
    std::string_view name;
    std::string_view library;
    std::vector<MemberLayout> members;

    auto operator<=>(const ClassLayout&) const = default;
};

struct Node;

/// A member or an element: null, a primitive or a node. `Decimal` and `Char` keep their text in a string node.
struct Slot {
    Primitive primitive = Primitive::None;
    uint64_t bits = 0;
    const Node* node = nullptr;

    bool IsNull() const { return primitive == Primitive::None && !node; }
};

enum class NodeKind : uint8_t { String, Object, Array };

/// A string, an object or an array.
struct Node {
    NodeKind kind = NodeKind::String;
    /// An object without identity, written in place.
    bool byValue = false;
    /// More than one slot may lead here. Walks remember only such nodes, which are few.
    bool shared = false;
    const ClassLayout* layout = nullptr;
    const SlotType* elementType = nullptr;
    /// A string's text, or the encoded ranks and bounds of an array that is not a plain row.
    std::string_view text;
    std::span<Slot> slots;

    /// An object's member of that name, or null.
    const Slot* Find(std::string_view member) const;
};

/// Owns nodes and whatever they point to. Its nodes may also point into a graph that outlives it.
class Graph {
public:
    Node& AddString(std::string_view text);
    Node& AddObject(const ClassLayout& layout);
    Node& AddArray(const SlotType& elementType, size_t length);

    std::string_view Keep(std::string_view text);
    const ClassLayout& Keep(ClassLayout layout);
    const SlotType& Keep(const SlotType& type);

    const Node* root = nullptr;

private:
    template <class T>
    std::span<T> Allocate(size_t count);

    std::pmr::monotonic_buffer_resource _memory;
    std::deque<ClassLayout> _layouts;
};

/// How deep nodes may nest. A dictionary costs three levels; the game's deepest record needs about twenty.
inline constexpr int MaxDepth = 128;

/// Throws unless a recursive walk from the root is safe: no cycle, no deep nesting, and no sharing that makes the
/// walk far larger than the graph. Returns the bytes that the graph's slots and texts take.
size_t CheckShape(const Node& root);

/// Parses a stream into a graph that has passed `CheckShape`. Throws `SerializationException`.
void ReadGraph(std::string_view bytes, Graph& graph);

/// The stream for a graph. Throws `SerializationException` for a shape that `ReadGraph` would refuse.
std::string WriteGraph(const Node& root);

} // namespace Nrbf
