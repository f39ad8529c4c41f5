#pragma once

#include "core/maths/Vectors.h"

#include <memory>

class Handover;
class QuadList;

/// Draws quad lists into the bound framebuffer and viewport. Lives within the life of one GL context.
class QuadRenderer {
public:
    enum class Depth { Ignore, Test };

    QuadRenderer();
    ~QuadRenderer();

    /// `toClipSpace` takes the list's target space to clip space: an orthographic matrix for the interface, the
    /// camera's view-projection for the world. Depth is never written and both faces show. Leaves premultiplied
    /// blending on, face culling off and depth writes on. With a `handover`, a long batch is drawn in pieces, each
    /// counted there. Returns the number of draw calls made.
    int Draw(const QuadList& list, const Matrix4& toClipSpace, Depth depth = Depth::Ignore,
             Handover* handover = nullptr);

    /// The GL name of a page of the sprite atlas, with every sprite painted so far on it.
    unsigned SpritePage(unsigned page);

private:
    struct Resources;
    std::unique_ptr<Resources> _resources;
};
