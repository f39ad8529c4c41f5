/*
 * Copies a value and everything it leads to, guided by the type descriptions and not by code for
 * each class. `CloneTarget` decides whether a target is shared, reused or copied, and `Copy` picks
 * the way to fill one place in memory, coming back to `CloneTarget` for references. Clones are
 * remembered by the address of their original, so two references to one object also share one
 * clone. Each call of `DeepClone` starts with an empty memory.
 */
#include "core/nrbf/Nrbf.h"
#include "core/nrbf/SaveRules.h"
#include "core/nrbf/UnknownRecord.h"

#include <unordered_map>

namespace Nrbf {
namespace {

class Cloner {
public:
    Value CloneTarget(const Value& original) {
        // An unknown record never changes, so the copy may share it.
        if (!original || original.Type() == &TypeOf<UnknownRecord>())
            return original;
        const TypeInfo& type = *original.Type();
        // Value records have no identity, so each use gets a copy of its own and none is
        // remembered.
        if (type.isValueRecord)
            return CloneNew(type, original.Data());
        // This reference outlives the nested clones made below, since growing an `unordered_map`
        // does not move its entries.
        Value& clone = _clones[original.Data()];
        if (!clone)
            clone = CloneNew(type, original.Data());
        return clone;
    }

private:
    Value CloneNew(const TypeInfo& type, const void* original) {
        RequireSaved(type);
        Value clone = type.Create();
        Copy(type, clone.Data(), original);
        return clone;
    }

    void Copy(const TypeInfo& type, void* to, const void* from) {
        RequireSaved(type);
        if (type.kind == TypeKind::Class || type.kind == TypeKind::Pair)
            CopyFields(type, to, from);
        else if (type.IsContainer())
            CopyElements(type, to, from);
        else if (type.operations.getTarget)
            CopyTarget(type, to, type.operations.getTarget(from));
        else
            type.operations.copy(to, from);
    }

    void CopyFields(const TypeInfo& type, void* to, const void* from) {
        const DepthGuard guard(_depth);
        for (const FieldInfo& field : type.Fields()) {
            if (IsSaved(field))
                Copy(field.type(), field.In(to), field.In(from));
        }
    }

    void CopyElements(const TypeInfo& type, void* to, const void* from) {
        // Elements that the target already holds must not mix with the copied ones.
        type.operations.clear(to);
        type.operations.forEach(from, [&](const void* key, const void* element) {
            // The key must be complete before `add`, which returns the place that the element is
            // then copied into.
            const Value clonedKey = key ? CloneNew(type.key(), key) : Value();
            void* added = type.operations.add(to, clonedKey.Data());
            if (element)
                Copy(type.element(), added, element);
        });
    }

    void CopyTarget(const TypeInfo& type, void* to, const Value& target) {
        // An `Any` does not fix the type of its target in advance, so the type is checked for each
        // value.
        if (target && type.kind == TypeKind::Any)
            RequireBoxable(*target.Type());
        type.operations.setTarget(to, CloneTarget(target));
    }

    std::unordered_map<const void*, Value> _clones;
    int _depth = 0;
};

} // namespace

Value DeepClone(const Value& original) {
    if (original)
        RequireBoxable(*original.Type());
    return Cloner().CloneTarget(original);
}

} // namespace Nrbf
