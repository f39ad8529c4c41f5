#include "support/fakes/GlContext.h"

#include "platform/Window.h"

void RequireGlContext() {
    // Never closed: that would unload the driver, and LeakSanitizer would then report the driver's own caches.
    [[gnu::used]] static const Window* window = Window::Open({.size = {16, 16}, .offscreen = true}).release();
}
