#pragma once

#include "core/nrbf/SerializationException.h"
#include "core/reflection/Value.h"

/// The save format, MS-NRBF, driven by the descriptions of saved records. See docs/saves.md.
/// Every failure is a `SerializationException`.
namespace Nrbf {

/// The bytes of a file that holds `root` and all that it leads to.
std::string Write(const Value& root);

/// The root of a file. An untyped slot whose class this build lacks holds an `UnknownRecord`.
Value Read(std::string_view bytes);

/// The same for a root that must be a `T`.
template <class T>
std::shared_ptr<T> Read(std::string_view bytes) {
    std::shared_ptr<T> root = Read(bytes).Share<T>();
    if (!root)
        throw SerializationException("The root record is not a " + TypeOf<T>().FullName() + ".");
    return root;
}

/// What a write and a read would give: records shared inside the graph stay shared, and fields that are not saved
/// have their defaults. It also takes none, and a bare number or text.
Value DeepClone(const Value& original);

template <class T>
std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& original) {
    return DeepClone(Value(original)).Share<T>();
}

} // namespace Nrbf
