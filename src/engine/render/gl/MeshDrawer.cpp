/*
 * Uploads a mesh when it is first drawn, and draws one of its slots for many instances at once.
 * `Begin` sets the camera's uniforms in the four programs and must run before that camera's `Draw`
 * calls. `Draw` then picks a program, binds the mesh's vertex array, refills the instance buffer
 * that the meshes share and draws the slot's range of indices. Uploaded meshes are found by
 * address and hold a weak link to their source, so they do not keep it alive.
 */
#include "engine/render/gl/MeshDrawer.h"

#include "core/maths/Maths.h"
#include "engine/camera/CameraView.h"
#include "engine/render/gl/MeshShaders.h"
#include "engine/render/mesh/MeshData.h"
#include "engine/render/mesh/MeshInstance.h"

#include <GLES3/gl3.h>

namespace {

/// High over the viewer's left shoulder, so that a model looks the same on the board and in a showcase.
constexpr Vector3 ToSunFromViewer{-0.45f, 0.8f, -0.4f};

struct Attribute {
    int floats;
    size_t offset;
};

// The order gives the shader locations: 0 to 3 here and 4 to 9 for the instance attributes, so the
// vertex shaders must number them alike.
constexpr Attribute VertexAttributes[] = {
    {3, offsetof(MeshVertex, position)},
    {3, offsetof(MeshVertex, normal)},
    {4, offsetof(MeshVertex, color)},
    {2, offsetof(MeshVertex, uv)},
};

// One attribute holds at most four floats, so `toWorld` is read as three. The last entry reads two
// floats from `saturation` on.
constexpr Attribute InstanceAttributes[] = {
    {4, offsetof(MeshInstance, toWorld)},
    {4, offsetof(MeshInstance, toWorld) + sizeof(Vector4)},
    {4, offsetof(MeshInstance, toWorld) + 2 * sizeof(Vector4)},
    {4, offsetof(MeshInstance, tint)},
    {4, offsetof(MeshInstance, uvRect)},
    {2, offsetof(MeshInstance, saturation)},
};

// GL records the array buffer bound at the time of the pointer call, so the right one must be
// bound beforehand. A divisor of 0 steps per vertex, 1 per instance.
void Declare(std::span<const Attribute> attributes, GLuint location, GLsizei stride, GLuint divisor) {
    for (const auto& [floats, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, divisor);
    }
}

template <class T>
void Fill(GLenum target, const GlObject& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, items.size_bytes(), items.data(), usage);
}

} // namespace

MeshDrawer::MeshDrawer()
    : _plain(MeshShaders::Vertex, MeshShaders::Plain),
      _textured(MeshShaders::Vertex, MeshShaders::Textured),
      _blob(std::string(MeshShaders::BlobDefines).append(MeshShaders::Vertex), MeshShaders::Blob),
      _water(MeshShaders::Vertex, MeshShaders::Water) {}

void MeshDrawer::Begin(const CameraView& view, float time) {
    const Vector3 right = view.Rotation() * RightAxis;
    // The cross product is level however far the camera is tilted, so the sun follows its turning
    // but not its pitch. A right of (1, 0, 0) and an up of (0, 1, 0) give (0, 0, 1).
    const Vector3 toSun = Maths::LookRotation(glm::cross(right, UpAxis)) * glm::normalize(ToSunFromViewer);
    for (const ShaderProgram* program : {&_plain, &_textured, &_blob, &_water}) {
        program->Use();
        program->Set("worldToClip", view.WorldToClip());
        program->Set("toSun", toSun);
        program->Set("time", time);
    }
}

void MeshDrawer::Draw(const std::shared_ptr<const MeshData>& mesh, int slot, Shader shader, unsigned texture,
                      std::span<const MeshInstance> instances) {
    Use(shader, texture);
    Bind(mesh);
    // New contents keep the buffer's name, so the vertex arrays that refer to it stay valid.
    Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);

    size_t offset = 0;
    // The slots lie one after another in the index buffer: after a first slot of 36 four-byte
    // indices, slot 1 starts at byte 144.
    for (int earlier = 0; earlier < slot; ++earlier)
        offset += mesh->Slots()[earlier].size() * sizeof(MeshData::Index);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->Slots()[slot].size()), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(offset), static_cast<GLsizei>(instances.size()));
    // The index buffer binding belongs to the vertex array, so a later bind could change this
    // mesh's if it were left bound.
    glBindVertexArray(0);
}

void MeshDrawer::ReleaseUnused() {
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

void MeshDrawer::Bind(const std::shared_ptr<const MeshData>& mesh) {
    UploadedMesh& uploaded = _meshes[mesh.get()];
    glBindVertexArray(uploaded.vertexArray.Name());
    // An expired entry is new, or was left by an earlier mesh at the same address.
    if (!uploaded.source.expired())
        return;
    // From here on the mesh counts as uploaded while it lives, so later changes to its data would
    // not reach GL.
    uploaded.source = mesh;

    std::vector<MeshData::Index> indices;
    for (const std::vector<MeshData::Index>& slot : mesh->Slots())
        indices.insert(indices.end(), slot.begin(), slot.end());
    Fill<MeshData::Index>(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, indices, GL_STATIC_DRAW);
    Fill<MeshVertex>(GL_ARRAY_BUFFER, uploaded.vertices, mesh->Vertices(), GL_STATIC_DRAW);
    Declare(VertexAttributes, 0, sizeof(MeshVertex), 0);
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    Declare(InstanceAttributes, std::size(VertexAttributes), sizeof(MeshInstance), 1);
}

void MeshDrawer::Use(Shader shader, unsigned texture) const {
    if (shader == Shader::Blob)
        return _blob.Use();
    if (shader == Shader::Water)
        return _water.Use();

    const ShaderProgram& program = texture ? _textured : _plain;
    program.Use();
    // Both programs serve lit and unlit meshes, so this is set at each use. A shader that gets
    // here and is not Lit is drawn flat.
    program.Set("lighting", shader == Shader::Lit ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, texture);
}
