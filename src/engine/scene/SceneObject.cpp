/*
 * Implements the tree of scene objects: ownership, reparenting, poses, component searches and
 * messages. Changes of parent, activity or components go through World, which works on the private
 * fields as a friend. Local position, rotation and scale are the stored truth; the world matrix is
 * a cache, marked stale down the tree by the setters and rebuilt up the parent chain when read.
 * Component lookups and messages share one recursive search.
 */
#include "engine/scene/SceneObject.h"

#include "core/Exception.h"
#include "core/containers/Ranges.h"
#include "core/maths/Maths.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "engine/scene/World.h"

// The properties are written through the ordinary setters, so a value set by name also refreshes
// activity or marks the world pose stale.
DESCRIBE(SceneObject)
    .Property("name", &SceneObject::Name, &SceneObject::SetName)
    .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
    .Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
    .Property("rotation", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
    .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
    .Method("SetActive", &SceneObject::SetActive)
    .Method("SetAsLastSibling", &SceneObject::SetAsLastSibling);

namespace {

/// An axis that is scaled to nothing keeps the numerator: there is no right answer, and this one is finite.
Vector3 Divide(Vector3 numerator, Vector3 scale) {
    // For example, (6, 4, 2) divided by (2, 0, 1) gives (3, 4, 2).
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0)
            numerator[axis] /= scale[axis];
    }
    return numerator;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object = World::MakeTemplate(std::move(name));
    if (!parent)
        return World::Current().Adopt(std::move(object), nullptr);

    SceneObject& child = *object.release();
    // The layer is set before the move, so that whatever the move triggers already sees it. The
    // child has no smart pointer by now: the parent's list becomes its owner.
    child._layer = parent->_layer;
    World::Move(child, parent, nullptr);
    return child;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Each list is emptied before its elements are deleted, so a destructor that looks back here
    // finds no freed pointers. The object does not take itself out of its parent's list or its
    // scene's roots; whoever deletes it does that first.
    for (const SceneObject* child : std::exchange(_children, {}))
        delete child;
    for (const Component* component : std::exchange(_components, {}))
        delete component;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayerRecursively(Layer layer) {
    _layer = layer;
    for (SceneObject* child : _children)
        child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    // The flag is stored before the refresh, which therefore sees the new value. Setting the same
    // value again triggers nothing.
    if (std::exchange(_activeSelf, active) != active)
        World::RefreshActivity(*this);
}

bool SceneObject::IsDoomed() const {
    return _doomed || _dying || (_parent && _parent->IsDoomed());
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent || _dying)
        return;
    // This also catches the object itself as parent. Both checks throw before any field is
    // changed.
    if (parent && parent->IsUnder(*this))
        throw ArgumentException(Format("\"{0}\" cannot be put under itself.", Path()));
    if (IsTemplate() || (parent && parent->IsTemplate()))
        throw InvalidOperationException(Format("\"{0}\" cannot be moved into or out of a template.", Path()));
    // Under a parent that has had its last callbacks, it would be released without getting its own.
    if (parent && parent->_dying)
        return World::Current().DestroyNow(*this);

    if (keep == Keep::World) {
        // All three world values are read before the first local one is written, since they are
        // computed from the local ones. With an unrotated parent at x 4 and scale 2, an object at
        // world x 10 and scale 1 gets local x 3 and scale 0.5.
        const Vector3 position = Position();
        const Quaternion rotation = Rotation();
        const Vector3 scale = WorldScale();
        _localPosition = parent ? parent->InverseTransformPoint(position) : position;
        _localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
        _localScale = parent ? Divide(scale, parent->WorldScale()) : scale;
    }
    const Vector3 keptPosition = _localPosition;
    const bool wasActive = _activeInHierarchy;
    World::Move(*this, parent, _scene);
    // An anchored rectangle answers a new parent by going to its anchors there.
    if (keep == Keep::World && wasActive)
        SetLocalPosition(keptPosition);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw IndexOutOfRangeException(Format("\"{0}\" has no child {1}.", Path(), index));
    return *_children[index];
}

SceneObject* SceneObject::Find(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    // Empty parts and "." are skipped, so a leading slash does not start at the root. Among
    // children of the same name only the first is entered, even if the rest of the path exists
    // only under another. Going above a root gives null.
    for (const std::string& name : Strings::Split(path, '/')) {
        if (name == "..") {
            object = object->_parent;
        } else if (!name.empty() && name != ".") {
            const auto child = std::ranges::find(object->_children, name, &SceneObject::_name);
            object = child == object->_children.end() ? nullptr : *child;
        }
        if (!object)
            return nullptr;
    }
    return object;
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (_parent)
        return &_parent->_children;
    // Null for the root of a template, which has no list to be ordered in.
    return _scene ? &_scene->_roots : nullptr;
}

int SceneObject::SiblingIndex() const {
    return Siblings() ? IndexOf(*Siblings(), this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>* siblings = Siblings();
    if (!siblings || index == SiblingIndex() || !RemoveFirst(*siblings, this))
        return;
    // The index counts after the removal: moving A to 2 in [A, B, C, D] leaves [B, C, D], then
    // gives [B, C, A, D]. Values out of range go to the nearest end.
    siblings->insert(siblings->begin() + std::clamp(index, 0, CountOf(*siblings)), this);
    World::SendChildrenChanged(_parent);
}

void SceneObject::SetAsLastSibling() {
    if (Siblings())
        SetSiblingIndex(CountOf(*Siblings()) - 1);
}

Vector3 SceneObject::LocalEulerAngles() const {
    return Maths::EulerAngles(_localRotation);
}

void SceneObject::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    InvalidateWorldPose();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    InvalidateWorldPose();
}

void SceneObject::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Maths::Euler(degrees));
}

Quaternion SceneObject::Rotation() const {
    // Multiplied up the parent chain rather than taken from the world matrix, whose axes also
    // carry the scale.
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vector3 SceneObject::EulerAngles() const {
    return Maths::EulerAngles(Rotation());
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // Undoes the parent's rotation on the left, so that Rotation(), which multiplies parent by
    // local, gives back the requested value.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetEulerAngles(Vector3 degrees) {
    SetRotation(Maths::Euler(degrees));
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    // From its own position there is no direction to look in, so the rotation stays.
    if (point != Position())
        SetRotation(Maths::LookRotation(point - Position(), up));
}

// A stale object has only stale descendants, so the walk can stop there.
void SceneObject::InvalidateWorldPose() {
    if (std::exchange(_worldPoseIsStale, true))
        return;
    for (SceneObject* child : _children)
        child->InvalidateWorldPose();
}

const Matrix4& SceneObject::LocalToWorld() const {
    if (!_worldPoseIsStale)
        return _localToWorld;

    Matrix4 local = glm::mat4_cast(_localRotation);
    // Scaling the columns applies scale before rotation, and the fourth column moves the result
    // last. Unrotated, at x 1 with scale 2, local x 3 becomes 7.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= _localScale[axis];
    local[3] = Vector4(_localPosition, 1);
    // Asking the parent first brings every ancestor up to date before this flag is cleared.
    // InvalidateWorldPose relies on that when it stops at a stale object.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldPoseIsStale = false;
    return _localToWorld;
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in turn, after the ancestors have undone theirs.
    // Inverting the matrix instead would break down on an axis scaled to zero.
    return Divide(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(owned.release());
    // The owner is set and the component listed before the refresh, because its callbacks may run
    // there and ask for either.
    component._owner = this;
    World::Refresh(component);
    return component;
}

bool SceneObject::Search(Reach reach, Include include, FunctionRef<bool(Component*)> visit) const {
    for (Component* component : _components) {
        if (visit(component))
            return true;
    }
    if (reach == Reach::Parents)
        return _parent && _parent->Search(reach, include, visit);
    if (reach == Reach::Children) {
        for (const SceneObject* child : _children) {
            // A child that is switched off hides its whole subtree. The visitor must not add or
            // remove components or children, since these loops run over the live lists.
            if ((child->_activeSelf || include == Include::Inactive) && child->Search(reach, include, visit))
                return true;
        }
    }
    return false;
}

void* SceneObject::FindFirst(Caster cast, Reach reach, Include include) const {
    void* found = nullptr;
    // The caster's result is kept, not the component's address: for an interface the two can
    // differ, and the caller casts the pointer back to that same type.
    Search(reach, include, [&](Component* component) { return (found = cast(component)) != nullptr; });
    return found;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw NullReferenceException(Format("\"{0}\" has no {1}.", Path(), TypeInfo::NameOf(type)));
}

bool SceneObject::SendMessage(std::string_view method, Reach reach) {
    // The empty value counts as no argument, so only methods without parameters are looked up.
    return SendMessage(method, Value(), reach);
}

bool SceneObject::SendMessage(std::string_view name, const Value& argument, Reach reach) {
    bool received = false;
    // The receivers are collected first, so a called method may change the hierarchy. The check
    // below then skips those that an earlier call destroyed or switched off.
    for (Component* component : FindAll<Component>(reach, Include::ActiveOnly)) {
        if (component->IsDestroyed() || !component->Owner().IsActiveInHierarchy())
            continue;
        const TypeInfo& type = component->GetType();
        const MethodInfo* method = argument ? type.FindMethod(name, 1) : nullptr;
        // A method with one parameter is preferred when there is an argument. The span below has
        // the length of the parameter list, 1 or 0, so the fallback receives nothing.
        method = method ? method : type.FindMethod(name, 0);
        if (!method)
            continue;
        received = true;
        RunGuarded([&] { method->Invoke(Value::Of(component), {&argument, method->parameters.size()}); }, component);
    }
    return received;
}
