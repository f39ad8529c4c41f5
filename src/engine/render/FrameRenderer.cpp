/*
 * Draws a frame in three steps: the cameras that draw into textures, then those that draw on the
 * screen, then the interface on top. Draw and Capture both begin with BeginFrame, which resets the
 * counts and draws the textures first, so that the screen cameras find them finished. The frame
 * then goes straight to the window or, through Compose, to an off-screen surface that is copied or
 * read back. Surfaces, lists and counts live in Resources and are kept from one frame to the next.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/CameraSurface.h"
#include "engine/render/gl/Handover.h"
#include "engine/render/gl/QuadRenderer.h"
#include "engine/ui/Ui.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

struct FrameRenderer::Resources {
    QuadRenderer quads;
    Handover handover;
    // Built from the two members above, which must stay declared before it: members are
    // constructed in this order and destroyed in reverse.
    CameraPass cameraPass{quads, handover};
    CameraSurface screen;
    std::unordered_map<Ref<RenderTexture>, CameraSurface> textures;
    QuadList interface;
    int drawCalls = 0;
    // Empty until WindowHasDepth first asks the driver.
    std::optional<bool> windowHasDepth;
};

namespace {

/// Less than this and things on the ground would flicker through one another.
constexpr int MinimumDepthBits = 16;

Vector2Int ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

// glGetString gives null when it fails, from which no std::string may be built; the answer is then
// an empty text.
std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Tells the listeners, any of which may switch the camera off.
bool Announce(const Ref<Camera>& camera) {
    if (camera)
        Camera::BeginRendering.Raise(*camera);
    // Tested again after the event, because a listener may have destroyed the camera rather than
    // just disabled it.
    return camera && camera->IsActiveAndEnabled();
}

} // namespace

FrameRenderer::FrameRenderer() : _resources(std::make_unique<Resources>()) {}

// Defined here, where Resources is a complete type, as the unique_ptr needs in order to delete it.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw() {
    // A multisampled picture must be resolved, and a window without depth cannot take the world, so those are
    // drawn apart and copied; otherwise the window takes the frame itself, which spares copying every pixel.
    if (Quality::Current().samples > 1 || !WindowHasDepth())
        return Compose().CopyToWindow();

    const std::vector<Ref<Camera>> cameras = BeginFrame();
    const Vector2Int size = ScreenSize();
    Framebuffer::ClearWindow(size, Color::Clear);
    DrawCameras(cameras);
    // Binds the window anew, so that the interface does not depend on what the camera passes left
    // bound.
    Framebuffer::BindWindow(size);
    DrawInterface(size);
}

Screenshot FrameRenderer::Capture() {
    return Compose().Read();
}

int FrameRenderer::DrawCalls() const {
    return _resources->drawCalls;
}

int FrameRenderer::Handovers() const {
    return _resources->handover.Pieces();
}

std::string FrameRenderer::DeviceName() {
    return GlText(GL_RENDERER);
}

std::string FrameRenderer::DeviceVersion() {
    return GlText(GL_VERSION);
}

std::vector<Ref<Camera>> FrameRenderer::BeginFrame() {
    _resources->drawCalls = 0;
    _resources->handover.Restart();
    _resources->cameraPass.ReleaseUnused();
    std::erase_if(_resources->textures, [](const auto& entry) { return !entry.first; });

    // A copy of the list, so listeners may create or destroy cameras during the loops; a destroyed
    // one tests false and is passed over.
    std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->target && Announce(camera))
            DrawToTexture(*camera);
    }
    return cameras;
}

const Framebuffer& FrameRenderer::Compose() {
    const std::vector<Ref<Camera>> cameras = BeginFrame();
    _resources->screen.Begin(ScreenSize(), Quality::Current().samples);
    DrawCameras(cameras);

    const Framebuffer& screen = _resources->screen.Finish();
    screen.Bind();
    DrawInterface(screen.Size());
    return screen;
}

void FrameRenderer::DrawCameras(const std::vector<Ref<Camera>>& cameras) {
    for (const Ref<Camera>& camera : cameras) {
        // A camera whose texture is gone has nowhere to draw; it must not paint over the screen.
        if (camera && !camera->target.WasSet() && Announce(camera))
            _resources->drawCalls += _resources->cameraPass.Draw(*camera);
    }
}

bool FrameRenderer::WindowHasDepth() {
    if (!_resources->windowHasDepth) {
        GLint bits = 0;
        // The depth bits belong to the bound framebuffer, so the window's own, number 0, must be
        // bound before asking.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetIntegerv(GL_DEPTH_BITS, &bits);
        _resources->windowHasDepth = bits >= MinimumDepthBits;
    }
    return *_resources->windowHasDepth;
}

void FrameRenderer::DrawToTexture(Camera& camera) {
    RenderTexture& texture = *camera.target;
    CameraSurface& surface = _resources->textures[texture];
    surface.Begin(texture.Size(), Quality::Current().samples);
    _resources->drawCalls += _resources->cameraPass.Draw(camera);
    // Set only after Finish, which gives the framebuffer that holds the finished picture.
    texture._textureName = surface.Finish().TextureName();
}

void FrameRenderer::DrawInterface(Vector2Int size) {
    QuadList& list = _resources->interface;
    list.Clear();
    Ui::Draw(list);
    list.Regroup();

    // One unit is one pixel, with the origin at the bottom left: on a screen of 1280 by 720, the
    // point (640, 360) lands in the centre.
    _resources->drawCalls +=
        _resources->quads.Draw(list, glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y)));
}
