#pragma once

#include "engine/render/gl/Framebuffer.h"

#include <optional>

/// A surface for cameras: it has depth, may be multisampled, and follows changes of size and quality.
class CameraSurface {
public:
    /// Directs drawing here.
    void Begin(Vector2Int size, int samples);
    /// The picture drawn since `Begin`, as a plain framebuffer.
    const Framebuffer& Finish() const;

private:
    std::optional<Framebuffer> _drawn;
    std::optional<Framebuffer> _resolved;
};
