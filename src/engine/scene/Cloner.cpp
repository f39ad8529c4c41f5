/*
 * Clones a tree of scene objects in two passes. The first builds every object and component and
 * records which clone belongs to which original; the second copies the described fields.
 * References can only be redirected once that map is complete, since a field may point to an
 * object further down the tree. The map outlives the cloning, so a caller can still ask for the
 * clone of a given original.
 */
#include "engine/scene/Cloner.h"

#include "core/Exception.h"
#include "core/text/Format.h"
#include "engine/scene/World.h"

namespace {

/// Whether a plain assignment is a whole copy: nothing inside it points anywhere.
bool IsSelfContained(const TypeInfo& type) {
    if (type.kind <= TypeKind::Enum)
        return true;
    // A type that leads to a target needs that target looked up in the map, so plain assignment
    // would leave the clone pointing at the original.
    if (type.operations.getTarget || !type.operations.copy)
        return false;

    static std::unordered_map<const TypeInfo*, bool> known;
    // Entered as false first, which also ends the search in a type that contains itself.
    const auto [entry, isNew] = known.emplace(&type, false);
    // The reference stays good while the recursion below adds entries, because an unordered_map
    // does not move its elements when it grows.
    bool& answer = entry->second;
    if (isNew) {
        answer =
            (!type.key || IsSelfContained(type.key())) && (!type.element || IsSelfContained(type.element())) &&
            std::ranges::all_of(type.Fields(), [](const FieldInfo& field) { return IsSelfContained(field.type()); });
    }
    return answer;
}

} // namespace

std::unique_ptr<Component> MakeComponent(const TypeInfo& type) {
    if (!type.operations.create)
        throw InvalidOperationException(Format("A {0} cannot be made: it is abstract or has no description.", type));
    // The cast turns the address of the new object into that of its Component part, which may
    // differ.
    return std::unique_ptr<Component>(
        static_cast<Component*>(type.Cast(type.operations.create(), TypeOf<Component>())));
}

std::unique_ptr<SceneObject> Cloner::Clone(const SceneObject& original) {
    std::unique_ptr<SceneObject> clone = World::MakeTemplate(original.Name());
    CopyShape(original, *clone);
    for (const Component* component : _components)
        CopyFields(component->GetType(), dynamic_cast<void*>(CloneOf(component)), dynamic_cast<const void*>(component));
    return clone;
}

Object* Cloner::CloneOf(const Object* original) const {
    const auto found = _clones.find(original);
    return found == _clones.end() ? nullptr : found->second;
}

void Cloner::CopyShape(const SceneObject& original, SceneObject& clone) {
    _clones.emplace(&original, &clone);
    clone.SetTag(original.Tag());
    clone.SetLayer(original.GetLayer());
    clone.SetActive(original.IsActiveSelf());
    clone.SetLocalPosition(original.LocalPosition());
    clone.SetLocalRotation(original.LocalRotation());
    clone.SetLocalScale(original.LocalScale());

    for (const Component* component : original.Components()) {
        _clones.emplace(component, &clone.AddComponent(MakeComponent(component->GetType())));
        _components.push_back(component);
    }
    for (const SceneObject* child : original.ChildrenView()) {
        // A doomed child is left out of a living parent's clone. Under a doomed original the
        // children are copied regardless, or the clone would lose them.
        if (!child->IsDoomed() || original.IsDoomed())
            CopyShape(*child, SceneObject::Create(child->Name(), &clone));
    }
}

void Cloner::Copy(const TypeInfo& type, void* to, const void* from) {
    // The order matters: whole assignment comes first, and pointers are caught before anything is
    // treated as a container or a set of fields.
    if (IsSelfContained(type))
        type.operations.copy(to, from);
    else if (type.operations.getTarget)
        type.operations.setTarget(to, CopyTarget(type, type.operations.getTarget(from)));
    else if (type.IsContainer())
        CopyElements(type, to, from);
    else
        CopyFields(type, to, from);
}

void Cloner::CopyFields(const TypeInfo& type, void* to, const void* from) {
    if (type.kind == TypeKind::Class && !type.isDescribed)
        throw InvalidOperationException(Format("A {0} cannot be cloned: it has no description.", type));
    for (const FieldInfo& field : type.Fields())
        Copy(field.type(), field.In(to), field.In(from));
}

void Cloner::CopyElements(const TypeInfo& type, void* to, const void* from) {
    // The new component's constructor may have filled the container already, and those elements
    // must not mix with the copied ones.
    type.operations.clear(to);
    type.operations.forEach(from, [&](const void* key, const void* element) {
        const Value newKey = key ? type.key().Create() : Value();
        // The key is copied in full before it is added, so a key that refers to a cloned object is
        // filed under the clone.
        if (key)
            Copy(type.key(), newKey.Data(), key);
        void* newElement = type.operations.add(to, newKey.Data());
        if (element)
            Copy(type.element(), newElement, element);
    });
}

Value Cloner::CopyTarget(const TypeInfo& pointerType, const Value& target) {
    // A shared record is duplicated, so that changing it through the clone leaves the original's
    // record alone.
    if (target && pointerType.kind == TypeKind::Shared) {
        const Value record = target.Type()->Create();
        Copy(*target.Type(), record.Data(), target.Data());
        return record;
    }
    const Object* clone = CloneOf(target.ToObject());
    // A reference that leads outside the cloned objects, or is null, keeps its target.
    return clone ? Value::Of(clone) : target;
}
