#pragma once

#include "core/maths/Vectors.h"
#include "engine/animation/curves/Ease.h"

#include <string>
#include <vector>

/// Values over time. In content, "time: value" keys, each with the ease that leads to it if that is not InOutSine.
/// A value is one number for every axis, two to four numbers, a colour, or true or false (which do not blend):
/// "0: 1, 0.1: 1.2 0.8 1.2 OutQuad, 0.4: 1 OutBack", "0: #fff, 1: #f000", "0: false, 0.5: true".
struct AnimationKeys {
    struct Key {
        float time = 0;
        Vector4 value{};
        Ease ease = Ease::InOutSine;
        bool isSwitch = false;
    };

    Vector4 Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

/// How one property of one object changes.
struct AnimationTrack {
    /// `rest` is the value that the property had before it was animated.
    Vector4 ValueAt(float time, Vector4 rest) const;

    /// From the animated object to a descendant; empty for the object itself.
    std::string path;
    /// The local "position", "rotation" (in degrees) or "scale", "active", or "Class.member" for a described number,
    /// flag, vector or colour of a component.
    std::string property;
    /// The values over time, as "time: value ease" pairs; times are in seconds (0 to 1 in a tween).
    AnimationKeys keys;
    /// The keys are added to the resting value (a scale is multiplied), so that one track fits many objects.
    bool relative = false;
};
