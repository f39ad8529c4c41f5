/*
 * Draws one camera's queue in order, gathering neighbouring flat items into one list and drawing
 * meshes at once. The list has to be flushed before a mesh, at a change between overlay and other
 * items, and at the end, or things would be drawn in the wrong order or with the wrong depth test.
 * The image effect comes last because it works on the finished picture.
 */
#include "engine/render/gl/CameraPass.h"

#include "engine/camera/Camera.h"
#include "engine/render/FlatRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Handover.h"
#include "engine/render/gl/MeshShaders.h"
#include "engine/render/gl/QuadRenderer.h"
#include "engine/render/mesh/MeshData.h"
#include "engine/scene/Time.h"

#include <GLES3/gl3.h>

namespace {

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// An opaque item is not an overlay, however high its queue.
bool IsOverlay(const DrawQueue::Item& item) {
    return item.transparent && item.renderQueue >= Material::OverlayQueue;
}

// Without a colour the picture already there is kept and only the depth is cleared, so one camera
// can draw over another.
void Clear(const std::optional<Color>& color) {
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear obeys the depth mask, which a transparent mesh leaves switched off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

} // namespace

CameraPass::CameraPass(QuadRenderer& quads, Handover& handover)
    : _quads(quads), _handover(handover), _multiplyMask(MeshShaders::ScreenVertex, MeshShaders::MultiplyMask) {}

int CameraPass::Draw(const Camera& camera) {
    const CameraView view = camera.View();
    const DrawQueue queue(view, camera.LayerMask(), camera.PixelSize().y);

    _drawCalls = 0;
    _flats.Clear();
    Clear(camera.clearColor);
    _meshes.Begin(view, Time::UnscaledNow());
    // Lets transparent things lie exactly on a surface without flickering.
    glPolygonOffset(-1, -8);

    for (const DrawQueue::Item& item : queue.Items()) {
        if (!item.flat || IsOverlay(item) != _flatsAreOverlay)
            FlushFlats(view);
        _flatsAreOverlay = IsOverlay(item);
        if (item.flat)
            item.flat->Draw(_flats, view);
        else
            DrawMeshes(item);
    }
    FlushFlats(view);
    glDisable(GL_POLYGON_OFFSET_FILL);

    if (camera.imageEffect)
        ApplyImageEffect(*camera.imageEffect);
    return _drawCalls;
}

void CameraPass::DrawMeshes(const DrawQueue::Item& item) {
    SetEnabled(GL_BLEND, item.transparent);
    SetEnabled(GL_POLYGON_OFFSET_FILL, item.transparent);
    SetEnabled(GL_DEPTH_TEST, !IsOverlay(item));
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes write no depth, so they cannot hide what is drawn after them.
    glDepthMask(!item.transparent);

    const DrawQueue::MeshState& state = item.state;
    // Mirroring reverses the winding of the triangles; without this switch, culling would remove
    // the wrong faces.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    const unsigned texture = state.page ? _quads.SpritePage(*state.page) : 0;
    _meshes.Draw(*state.mesh, state.slot, state.shader, texture, item.instances);
    ++_drawCalls;
    // Three indices make a triangle: 36 indices and 10 instances count as 120.
    _handover.Drawn((*state.mesh)->Slots()[state.slot].size() / 3 * item.instances.size());
}

void CameraPass::FlushFlats(const CameraView& view) {
    if (_flats.Empty())
        return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    const QuadRenderer::Depth depth = _flatsAreOverlay ? QuadRenderer::Depth::Ignore : QuadRenderer::Depth::Test;
    _drawCalls += _quads.Draw(_flats, view.WorldToClip(), depth, &_handover);
    _flats.Clear();
}

void CameraPass::ApplyImageEffect(const Material& effect) {
    // An effect without a usable mask leaves the picture as it is.
    if (effect.shader != Shader::MultiplyMask || !effect.mask || !effect.mask->TextureName())
        return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The result is the picture times the shader's output, with nothing added: 0.8 under 0.5
    // becomes 0.4.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glBindTexture(GL_TEXTURE_2D, effect.mask->TextureName());
    _multiplyMask.Use();
    _multiplyMask.Set("blend", effect.blend);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
}
