#pragma once

#include "core/maths/Color.h"
#include "core/maths/Vectors.h"
#include "engine/render/gl/GlObject.h"

#include <string_view>

/// A linked vertex and fragment shader.
class ShaderProgram {
public:
    /// The sources leave out the `#version 300 es` and float precision lines. Throws with the compiler's log.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    /// Sets a uniform of this program, which must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Matrix4& value) const;

private:
    int Location(const char* uniform) const;

    GlObject _program{GlObject::Kind::Program};
};
