/*
 * Creates a framebuffer whose colour is either a texture or multisampled storage, and clears,
 * copies and reads it. Copying a multisampled one resolves it, since its own colour has no texture
 * to draw with. Binding, copying and reading change GL's framebuffer bindings and do not restore
 * them, so whatever draws next has to bind its own target.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

Framebuffer::Framebuffer(Vector2Int size, Options options) : _size(size), _options(options) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    // One of the two colour members gets a name and the other stays 0, so `TextureName` is 0 for a
    // multisampled surface.
    if (options.samples > 1) {
        _colorSamples = AttachRenderbuffer(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        _texture = GlObject(GlObject::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, _texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Clamping keeps linear filtering at one edge from mixing in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
    }
    if (options.depth)
        _depth = AttachRenderbuffer(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);

    // The GL objects made so far are members, so they are freed when this throws.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("Cannot create a framebuffer of " + std::to_string(size.x) + "x" +
                                 std::to_string(size.y) + " pixels");
}

void Framebuffer::BindWindow(Vector2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::ClearWindow(Vector2Int size, Color color) {
    BindWindow(size);
    Fill(color);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    // GL does not change the viewport along with the framebuffer, so a surface of another size
    // would be drawn at the old scale.
    glViewport(0, 0, _size.x, _size.y);
}

void Framebuffer::Clear(Color color) const {
    Bind();
    Fill(color);
}

void Framebuffer::CopyTo(const Framebuffer& destination) const {
    Blit(destination._framebuffer.Name());
}

void Framebuffer::CopyToWindow() const {
    Blit(0);
}

Screenshot Framebuffer::Read() const {
    Screenshot screenshot{_size, std::vector<uint8_t>(static_cast<size_t>(_size.x * _size.y) * Screenshot::Channels)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    // GL returns the bottom row first, as the screenshot stores it. Four bytes a pixel fit the
    // default pack alignment, so the rows have no padding.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, screenshot.pixels.data());
    return screenshot;
}

GlObject Framebuffer::AttachRenderbuffer(unsigned format, unsigned attachment) const {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Zero samples means plain storage. The depth buffer has to match the colour's sample count,
    // or the framebuffer is incomplete.
    const int samples = _options.samples > 1 ? _options.samples : 0;
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

void Framebuffer::Fill(Color color) {
    // Clearing obeys the depth mask, so after a pass that switched it off the old depths would
    // remain.
    glDepthMask(GL_TRUE);
    // The colour is stored premultiplied: white at an alpha of 0.5 becomes 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Framebuffer::Blit(unsigned destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Equal rectangles are what GL ES demands when samples are resolved. Depth is not copied.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
