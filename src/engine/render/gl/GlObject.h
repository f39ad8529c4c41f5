#pragma once

/// Owns the name of one OpenGL object.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    /// Holds nothing; its name is 0.
    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
};
