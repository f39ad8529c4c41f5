/*
 * Compiles two GLSL sources, links them into one program and sets its uniforms by name.
 * Construction either yields a linked program or throws with the driver's log, so `Use` and `Set`
 * need no checks of their own. Uniform values belong to the program and last until they are set
 * again.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace {

// GLSL ES accepts #version only at the very start, so callers' defines have to come after it.
// Fragment shaders have no default float precision and would not compile without one.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr int LogCapacity = 2048;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // A string_view need not end in a null, but glShaderSource relies on one when given no
    // lengths.
    const std::string text = std::string(Preamble).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader lives on until its program goes.
    glDeleteShader(shader);

    // The shader is still there to be asked, as the program holds it.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return;
    char log[LogCapacity] = {};
    // A longer log is cut to fit, with its closing null.
    glGetShaderInfoLog(shader, LogCapacity, nullptr, log);
    throw std::runtime_error(std::string("Cannot compile a shader: ") + log);
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    Attach(_program.Name(), GL_VERTEX_SHADER, vertexSource);
    Attach(_program.Name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (linked)
        return;
    char log[LogCapacity] = {};
    glGetProgramInfoLog(_program.Name(), LogCapacity, nullptr, log);
    throw std::runtime_error(std::string("Cannot link a shader: ") + log);
}

void ShaderProgram::Use() const {
    glUseProgram(_program.Name());
}

void ShaderProgram::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, Vector2 value) const {
    glUniform2f(Location(uniform), value.x, value.y);
}

void ShaderProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* uniform, Vector4 value) const {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(const char* uniform, Color value) const {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(const char* uniform, const Matrix4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

// Gives -1 for a name that the linked program does not use, and GL then ignores the value. A
// variant may therefore lack a uniform, but a misspelt name goes unnoticed too.
int ShaderProgram::Location(const char* uniform) const {
    return glGetUniformLocation(_program.Name(), uniform);
}
