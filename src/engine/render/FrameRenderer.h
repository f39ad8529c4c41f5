#pragma once

#include "core/object/Ref.h"
#include "engine/render/Screenshot.h"

#include <memory>
#include <vector>

class Camera;
class Framebuffer;

/// Draws the running game at the size of `Screen`: every camera, then the interface. It lives within the life of one
/// GL context and may outlive any number of engines.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// Draws a frame on the window, ready for its swap.
    void Draw();
    /// Draws a frame off screen and reads it back.
    Screenshot Capture();

    /// The calls that the last frame made to draw meshes and quads.
    int DrawCalls() const;
    /// The pieces that the last frame was handed to the driver in before it was finished.
    int Handovers() const;

    // For `Device::SetGraphics`.
    static std::string DeviceName();
    static std::string DeviceVersion();

private:
    struct Resources;

    /// Draws the cameras that draw into textures, and gives every camera.
    std::vector<Ref<Camera>> BeginFrame();
    const Framebuffer& Compose();
    void DrawCameras(const std::vector<Ref<Camera>>& cameras);
    void DrawToTexture(Camera& camera);
    void DrawInterface(Vector2Int size);
    bool WindowHasDepth();

    std::unique_ptr<Resources> _resources;
};
