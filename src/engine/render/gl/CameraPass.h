#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/QuadList.h"
#include "engine/render/gl/MeshDrawer.h"

class Camera;
class Handover;
class Material;
class QuadRenderer;

/// Draws what a camera sees into the bound framebuffer, which must have a depth buffer.
class CameraPass {
public:
    /// Counts what it draws in `handover`.
    CameraPass(QuadRenderer& quads, Handover& handover);

    /// Returns the number of draw calls it made.
    int Draw(const Camera& camera);
    /// Frees the graphics memory of meshes that no longer exist.
    void ReleaseUnused() { _meshes.ReleaseUnused(); }

private:
    void DrawMeshes(const DrawQueue::Item& item);
    void FlushFlats(const CameraView& view);
    void ApplyImageEffect(const Material& effect);

    QuadRenderer& _quads;
    Handover& _handover;
    MeshDrawer _meshes;
    ShaderProgram _multiplyMask;
    /// The run of flat renderers that has not been drawn yet.
    QuadList _flats;
    bool _flatsAreOverlay = false;
    int _drawCalls = 0;
};
