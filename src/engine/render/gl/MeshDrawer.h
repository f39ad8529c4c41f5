#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gl/ShaderProgram.h"

#include <memory>
#include <span>
#include <unordered_map>

class CameraView;
class MeshData;
struct MeshInstance;

/// Draws many copies of a mesh in one call, and keeps each mesh on the graphics card for as long as it lives.
class MeshDrawer {
public:
    MeshDrawer();

    /// Applies to the draws that follow. `time` moves the water.
    void Begin(const CameraView& view, float time);
    /// `texture` is a GL name, or 0 for none. Blending, depth and culling are the caller's to set.
    void Draw(const std::shared_ptr<const MeshData>& mesh, int slot, Shader shader, unsigned texture,
              std::span<const MeshInstance> instances);
    void ReleaseUnused();

private:
    struct UploadedMesh {
        std::weak_ptr<const MeshData> source;
        GlObject vertexArray{GlObject::Kind::VertexArray};
        GlObject vertices{GlObject::Kind::Buffer};
        GlObject indices{GlObject::Kind::Buffer};
    };

    void Bind(const std::shared_ptr<const MeshData>& mesh);
    void Use(Shader shader, unsigned texture) const;

    ShaderProgram _plain, _textured, _blob, _water;
    GlObject _instances{GlObject::Kind::Buffer};
    std::unordered_map<const MeshData*, UploadedMesh> _meshes;
};
