#pragma once

#include "core/nrbf/Graph.h"

#include <bit>

// What the reader and the writer of streams agree on.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are.");

/// The format's RecordTypeEnumeration, without remote calls and without classes that hide their members' types.
enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// The format's BinaryArrayTypeEnumeration.
enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

inline constexpr int32_t MajorVersion = 1;
inline constexpr int32_t MinorVersion = 0;

// A text's length is written seven bits a byte, lowest first; the top bit says that more follow.
inline constexpr int LengthBits = 7;
inline constexpr uint8_t MoreLength = 1 << LengthBits;

/// The bytes that a primitive takes; zero for those that are written as text, and for unknown ones.
constexpr size_t SizeOf(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime: return 8;
    default: return 0;
    }
}

} // namespace Nrbf
