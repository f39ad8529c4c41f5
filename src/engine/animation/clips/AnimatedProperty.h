#pragma once

#include "core/maths/Vectors.h"
#include "core/reflection/Value.h"

class SceneObject;
struct AnimationTrack;

/// The property that a track names, found on a live object and seen as up to four numbers.
class AnimatedProperty {
public:
    /// Throws if `root` has no such descendant, component or writable property.
    AnimatedProperty(SceneObject& root, const AnimationTrack& track);

    /// Its value when it was found.
    Vector4 Rest() const { return _rest; }
    /// Does nothing once the object is destroyed.
    void Set(Vector4 value) const;
    /// `t` of the way between two of its values; a rotation takes the short way round.
    Vector4 Blend(Vector4 from, Vector4 to, float t) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Member };

    void FindMember(std::string_view name);
    Vector4 Get() const;

    Kind _kind = Kind::Member;
    Ref<SceneObject> _object;
    Value _component;
    const PropertyInfo* _member = nullptr;
    Vector4 _rest{};
};
