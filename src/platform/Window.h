#pragma once

#include "platform/InputEvent.h"

#include <memory>
#include <string>
#include <vector>

struct WindowOptions {
    std::string title;
    Vector2Int size{1280, 720};
    /// Draw without a display, for tests and screenshots.
    bool offscreen = false;
};

/// The surface that the game draws on and the source of its input. Its OpenGL ES 3.0 context is current on the
/// thread that opened it, so whatever holds GL objects must be destroyed before it.
class Window {
public:
    /// Throws std::runtime_error with the reason when there is no display or no OpenGL ES 3.0.
    static std::unique_ptr<Window> Open(const WindowOptions& options);

    virtual ~Window() = default;

    /// The drawable area in pixels.
    virtual Vector2Int Size() const = 0;
    /// What happened since the last call, oldest first.
    virtual std::vector<InputEvent> PollEvents() = 0;
    /// Shows the frame, in step with the display where it can.
    virtual void Swap() = 0;
};
