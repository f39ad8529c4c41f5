#include "engine/render/FrameRenderer.h"

#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/CameraSurface.h"
#include "engine/render/gl/QuadRenderer.h"
#include "engine/ui/Ui.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

struct FrameRenderer::Resources {
    QuadRenderer quads;
    CameraPass cameraPass{quads};
    CameraSurface screen;
    std::unordered_map<Ref<RenderTexture>, CameraSurface> textures;
    QuadList interface;
    int drawCalls = 0;
};

namespace {

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Tells the listeners, any of which may switch the camera off.
bool Announce(const Ref<Camera>& camera) {
    if (camera)
        Camera::BeginRendering.Raise(*camera);
    return camera && camera->IsActiveAndEnabled();
}

} // namespace

FrameRenderer::FrameRenderer() : _resources(std::make_unique<Resources>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw() {
    Compose().CopyToWindow();
}

Screenshot FrameRenderer::Capture() {
    return Compose().Read();
}

int FrameRenderer::DrawCalls() const {
    return _resources->drawCalls;
}

std::string FrameRenderer::DeviceName() {
    return GlText(GL_RENDERER);
}

std::string FrameRenderer::DeviceVersion() {
    return GlText(GL_VERSION);
}

const Framebuffer& FrameRenderer::Compose() {
    _resources->drawCalls = 0;
    _resources->cameraPass.ReleaseUnused();
    std::erase_if(_resources->textures, [](const auto& entry) { return !entry.first; });

    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->target && Announce(camera))
            DrawToTexture(*camera);
    }

    _resources->screen.Begin({Screen::Width(), Screen::Height()}, Quality::Current().samples);
    for (const Ref<Camera>& camera : cameras) {
        // A camera whose texture is gone has nowhere to draw; it must not paint over the screen.
        if (camera && !camera->target.WasSet() && Announce(camera))
            _resources->drawCalls += _resources->cameraPass.Draw(*camera);
    }

    const Framebuffer& screen = _resources->screen.Finish();
    DrawInterface(screen);
    return screen;
}

void FrameRenderer::DrawToTexture(Camera& camera) {
    RenderTexture& texture = *camera.target;
    CameraSurface& surface = _resources->textures[texture];
    surface.Begin(texture.Size(), Quality::Current().samples);
    _resources->drawCalls += _resources->cameraPass.Draw(camera);
    texture._textureName = surface.Finish().TextureName();
}

void FrameRenderer::DrawInterface(const Framebuffer& screen) {
    QuadList& list = _resources->interface;
    list.Clear();
    Ui::Draw(list);
    list.Regroup();

    const Vector2 size = screen.Size();
    screen.Bind();
    _resources->quads.Draw(list, glm::ortho(0.0f, size.x, 0.0f, size.y));
    _resources->drawCalls += static_cast<int>(list.Batches().size());
}
