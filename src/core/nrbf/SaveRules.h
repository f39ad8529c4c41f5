#pragma once

#include "core/nrbf/Graph.h"
#include "core/reflection/TypeInfo.h"

// What the writer, the reader and the deep copy of records agree on.
namespace Nrbf {

/// The top two bits of a stored date are its kind.
inline constexpr int DateKindShift = 62;

/// The primitive that a type is stored as; `None` if it is no primitive.
Primitive PrimitiveOf(TypeKind kind);

inline bool IsSaved(const FieldInfo& field) {
    return field.flags != FieldFlags::NotSaved;
}

/// Throws for a reference, and for a class that is not a saved record.
void RequireSaved(const TypeInfo& type);

/// Throws for a type that could not be told from its name when an untyped slot is read.
void RequireBoxable(const TypeInfo& type);

/// Counts one level of a recursive walk while it lives, and throws beyond `MaxDepth`.
class DepthGuard {
public:
    explicit DepthGuard(int& depth);
    DepthGuard(const DepthGuard&) = delete;
    ~DepthGuard() { --_depth; }

private:
    int& _depth;
};

} // namespace Nrbf
