/*
 * Ties an animation track to one value of an object and reads, writes and blends it as a
 * `Vector4`, whatever its real type. The constructor finds the target, throws if there is none
 * that can be animated, and keeps the value found in `_rest`. Four fixed names stand for the
 * object's own placement and active switch; any other name is looked up as a property of one of
 * its components.
 */
#include "engine/animation/clips/AnimatedProperty.h"

#include "core/Exception.h"
#include "core/maths/Maths.h"
#include "core/text/Format.h"
#include "engine/animation/clips/AnimationTrack.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace {

/// In the order of `AnimatedProperty::Kind`.
constexpr std::string_view ObjectProperties[] = {"position", "rotation", "scale", "active"};

// Blending from 0 to 1 therefore switches on at the halfway point.
bool IsOn(Vector4 value) {
    return value.x >= 0.5f;
}

// Gives nothing for a type that cannot be animated, which is how `FindMember` refuses it. A float
// or bool fills all four numbers and is read back from x.
std::optional<Vector4> ToNumbers(const Value& value) {
    if (const float* number = value.As<float>())
        return Vector4(*number);
    if (const bool* flag = value.As<bool>())
        return Vector4(*flag ? 1 : 0);
    if (const Vector2* vector = value.As<Vector2>())
        return Vector4(*vector, 0, 0);
    if (const Vector3* vector = value.As<Vector3>())
        return Vector4(*vector, 0);
    if (const Color* color = value.As<Color>())
        return Vector4(color->r, color->g, color->b, color->a);
    return std::nullopt;
}

Value FromNumbers(const TypeInfo& type, Vector4 value) {
    if (type.kind == TypeKind::Float)
        return Value::Of(value.x);
    if (type.kind == TypeKind::Bool)
        return Value::Of(IsOn(value));
    if (&type == &TypeOf<Vector2>())
        return Value::Of(Vector2(value));
    if (&type == &TypeOf<Vector3>())
        return Value::Of(Vector3(value));
    // Only a colour can be left here, as `FindMember` lets through just the types that `ToNumbers`
    // takes.
    return Value::Of(Color{value.r, value.g, value.b, value.a});
}

} // namespace

// The position in the name list is the kind: "scale" gives 2. An unknown name gives the list's
// length, 4, which has to be `Kind::Member`, so a new name and its kind must go in at the same
// place, before that one.
AnimatedProperty::AnimatedProperty(SceneObject& root, const AnimationTrack& track)
    : _kind(static_cast<Kind>(std::ranges::find(ObjectProperties, track.property) - ObjectProperties)),
      _object(track.path.empty() ? &root : root.Find(track.path)) {
    if (!_object)
        throw InvalidOperationException(Format("{0} has no '{1}' to animate", root.Path(), track.path));
    if (_kind == Kind::Member)
        FindMember(track.property);
    _rest = Get();
}

void AnimatedProperty::FindMember(std::string_view name) {
    // Splits at the last dot, so the type name may hold dots itself: "A.B.speed" means property
    // "speed" of type "A.B". Without a dot no type is found and the check below throws.
    const size_t dot = name.rfind('.');
    const TypeInfo* type = dot == name.npos ? nullptr : TypeInfo::Find(name.substr(0, dot));
    _member = type ? type->FindProperty(name.substr(dot + 1)) : nullptr;
    for (Component* component : _object->Components()) {
        // The first component of that type, or of one derived from it, is taken. `type` is not
        // null here, because `_member` was found through it.
        if (_member && !_component && component->GetType().Is(*type))
            _component = Value::Of(component);
    }
    // The order matters, as each test relies on those before it. The last one reads the value once
    // to prove that it converts, which lets `Get` use the result unchecked.
    if (!_member || !_component || !_member->CanWrite() || !ToNumbers(_member->Get(_component)))
        throw InvalidOperationException(
            Format("{0} has no property '{1}' that can be animated", _object->Path(), name));
}

Vector4 AnimatedProperty::Get() const {
    switch (_kind) {
    case Kind::Position: return {_object->LocalPosition(), 0};
    case Kind::Rotation: return {_object->LocalEulerAngles(), 0};
    case Kind::Scale: return {_object->LocalScale(), 0};
    case Kind::Active: return Vector4(_object->IsActiveSelf() ? 1 : 0);
    case Kind::Member: break;
    }
    return *ToNumbers(_member->Get(_component));
}

void AnimatedProperty::Set(Vector4 value) const {
    // The target was there at construction but may have gone since; writing then does nothing.
    if (!_object)
        return;
    switch (_kind) {
    case Kind::Position: return _object->SetLocalPosition(value);
    case Kind::Rotation: return _object->SetLocalEulerAngles(value);
    case Kind::Scale: return _object->SetLocalScale(value);
    case Kind::Active: return _object->SetActive(IsOn(value));
    case Kind::Member:
        if (_component)
            _member->Set(_component, FromNumbers(_member->type(), value));
    }
}

Vector4 AnimatedProperty::Blend(Vector4 from, Vector4 to, float t) const {
    // Angles are blended axis by axis with `LerpAngle`, because a plain mix of 350 and 10 would
    // pass through 180, the long way round.
    if (_kind != Kind::Rotation)
        return glm::mix(from, to, t);
    return {Maths::LerpAngle(from.x, to.x, t), Maths::LerpAngle(from.y, to.y, t), Maths::LerpAngle(from.z, to.z, t), 0};
}
