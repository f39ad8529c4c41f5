/*
 * Creates a GL object of the asked kind and deletes it when its holder is destroyed. Moving hands
 * the name on, so two holders do not share one. A GL context must be current when an object with a
 * name is created or destroyed.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include <utility>

GlObject::GlObject(Kind kind) : _kind(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlObject::GlObject(GlObject&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}

// Swapping leaves the old name with `other`, whose destructor deletes it. The kind goes along so
// that the matching delete call is used.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    return *this;
}

GlObject::~GlObject() {
    // An empty or moved-from object makes no GL call, so it needs no context.
    if (!_name)
        return;
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
}
