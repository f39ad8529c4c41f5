/*
 * Keeps one framebuffer to draw on, plus a plain one when samples must be resolved, and rebuilds
 * them when the size or options change. `Begin` must run before `Finish`, which uses the surface
 * it made.
 */
#include "engine/render/gl/CameraSurface.h"

void CameraSurface::Begin(Vector2Int size, int samples) {
    // A side of 0 becomes 1, because a framebuffer without area is not complete.
    size = glm::max(size, 1);
    const Framebuffer::Options options{.depth = true, .samples = samples};
    if (!_drawn || !_drawn->Matches(size, options)) {
        _resolved.reset();
        if (samples > 1)
            _resolved.emplace(size);
        _drawn.emplace(size, options);
    }
    _drawn->Clear(Color::Clear);
}

const Framebuffer& CameraSurface::Finish() const {
    if (!_resolved)
        return *_drawn;
    _drawn->CopyTo(*_resolved);
    return *_resolved;
}
