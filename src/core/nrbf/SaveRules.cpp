/*
 * Decides what a save may contain. A type's kind is mapped to the primitive it is stored as, two
 * checks throw a SerializationException for types that cannot be saved, and a guard stops
 * recursive walks that go too deep.
 */
#include "core/nrbf/SaveRules.h"

#include "core/nrbf/SerializationException.h"
#include "core/nrbf/UnknownRecord.h"
#include "core/reflection/Describe.h"

DESCRIBE(UnknownRecord);

namespace Nrbf {

Primitive PrimitiveOf(TypeKind kind) {
    switch (kind) {
    case TypeKind::Bool: return Primitive::Boolean;
    case TypeKind::Byte: return Primitive::Byte;
    case TypeKind::Int32: return Primitive::Int32;
    case TypeKind::UInt32: return Primitive::UInt32;
    case TypeKind::Int64: return Primitive::Int64;
    case TypeKind::Float: return Primitive::Single;
    case TypeKind::Double: return Primitive::Double;
    case TypeKind::Decimal: return Primitive::Decimal;
    case TypeKind::DateTime: return Primitive::DateTime;
    case TypeKind::TimeSpan: return Primitive::TimeSpan;
    // Enumerations, pairs and DateTimeOffset end here as well: StoredForms gives them a class
    // layout instead of a primitive.
    default: return Primitive::None;
    }
}

void RequireSaved(const TypeInfo& type) {
    if (type.kind == TypeKind::Reference)
        throw SerializationException("A reference to a " + type.element().FullName() + " cannot be saved.");
    // The mark alone is not enough: a class without a create operation is refused too.
    if (type.kind == TypeKind::Class && !(type.isSaved && type.operations.create))
        throw SerializationException(type.FullName() + " is not described as a saved record.");
}

void RequireBoxable(const TypeInfo& type) {
    if (type.IsContainer() || type.kind == TypeKind::Pair)
        throw SerializationException("An untyped slot cannot save a bare collection or pair: put it in a record.");
    if (type.kind == TypeKind::Enum && !type.isDescribed)
        throw SerializationException("An untyped slot cannot save " + type.FullName() + ": it is not described.");
}

DepthGuard::DepthGuard(int& depth) : _depth(depth) {
    // The check comes before the increment because a constructor that throws gets no destructor
    // call, so a count raised first would never come down again.
    if (depth >= MaxDepth)
        throw SerializationException("The records are nested too deeply, or refer to each other in a cycle.");
    ++depth;
}

} // namespace Nrbf
