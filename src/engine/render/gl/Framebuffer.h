#pragma once

#include "engine/render/Screenshot.h"
#include "engine/render/gl/GlObject.h"

/// An RGBA surface to draw on, with an optional depth buffer.
class Framebuffer {
public:
    struct Options {
        bool depth = false;
        /// Above 1 the surface is multisampled and has no texture: copy it to a plain one to use the picture.
        int samples = 1;

        bool operator==(const Options&) const = default;
    };

    explicit Framebuffer(Vector2Int size) : Framebuffer(size, Options{}) {}
    Framebuffer(Vector2Int size, Options options);

    /// Directs drawing to the window.
    static void BindWindow(Vector2Int size);
    /// Directs drawing to the window and fills it with a colour and the farthest depth.
    static void ClearWindow(Vector2Int size, Color color);

    Vector2Int Size() const { return _size; }
    bool Matches(Vector2Int size, Options options) const { return _size == size && _options == options; }
    /// The GL name of the colour texture.
    unsigned TextureName() const { return _texture.Name(); }

    /// Directs drawing here, over the whole surface.
    void Bind() const;
    /// Binds the surface and fills it with a colour and the farthest depth.
    void Clear(Color color) const;
    /// Copies the colour to a surface of the same size, resolving the samples.
    void CopyTo(const Framebuffer& destination) const;
    void CopyToWindow() const;
    /// Not for a multisampled surface.
    Screenshot Read() const;

private:
    static void Fill(Color color);
    GlObject AttachRenderbuffer(unsigned format, unsigned attachment) const;
    void Blit(unsigned destination) const;

    Vector2Int _size;
    Options _options;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    GlObject _texture;
    GlObject _colorSamples;
    GlObject _depth;
};
