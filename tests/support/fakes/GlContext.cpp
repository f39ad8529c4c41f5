#include "support/fakes/GlContext.h"

#include "platform/Window.h"

void RequireGlContext(Vector2Int size) {
    // Never closed: that would unload the driver, and LeakSanitizer would then report the driver's own caches.
    [[gnu::used]] static const Window* window = Window::Open({.size = size, .offscreen = true}).release();
}
