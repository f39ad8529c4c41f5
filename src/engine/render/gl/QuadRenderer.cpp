/*
 * Draws a quad list with one instanced draw per batch, or several when a handover asks for pieces.
 * The whole list is uploaded once; each batch then picks a shader variant and a texture, and the
 * attributes are pointed at its first quad. Variants are compiled on first use and kept, along
 * with the buffers and atlas textures, in `Resources`. The vertex array remembers which attributes
 * are enabled and that they advance per quad, so only their offsets change while drawing.
 */
#include "engine/render/gl/QuadRenderer.h"

#include "engine/render/QuadList.h"
#include "engine/render/gl/AtlasTextures.h"
#include "engine/render/gl/Handover.h"
#include "engine/render/gl/QuadShaders.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/sprites/Atlas.h"

#include <GLES3/gl3.h>

namespace {

// One per-instance input: how many floats it has and where they start within a `Quad`.
struct Attribute {
    int floats;
    std::size_t offset;
};

/// In the order of the vertex shader's locations.
constexpr Attribute Attributes[] = {
    {3, offsetof(Quad, origin)},      {3, offsetof(Quad, axisX)},       {3, offsetof(Quad, axisY)},
    {2, offsetof(Quad, halfSize)},    {4, offsetof(Quad, shape)},       {4, offsetof(Quad, color)},
    {4, offsetof(Quad, bottomColor)}, {4, offsetof(Quad, borderColor)}, {4, offsetof(Quad, parameters)},
    {2, offsetof(Quad, fill)},
};

// Builds the lines that select a shader variant: a clipped panel gives PANEL and CLIPPED. The last
// kind shares the IMAGE shader and differs only in where `TextureFor` finds its texture.
std::string DefinesFor(const QuadBatch& batch) {
    // In the order of `QuadKind`.
    constexpr const char* Kinds[] = {"IMAGE", "GLYPH", "SOLID", "PANEL", "SHADOW", "IMAGE"};
    return std::string("#define ") + Kinds[int(batch.kind)] + "\n" + (batch.filled ? "#define FILLED\n" : "") +
           (batch.styled ? "#define STYLED\n" : "") + (batch.clip ? "#define CLIPPED\n" : "");
}

/// OpenGL ES 3.0 cannot start a draw at a later instance, so the attributes are moved there.
void PointAttributesAt(std::size_t quad) {
    // Each pointer captures the buffer bound to GL_ARRAY_BUFFER at this moment, so the instance
    // buffer and the vertex array must be bound first.
    GLuint location = 0;
    for (const Attribute& attribute : Attributes)
        glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE, sizeof(Quad),
                              reinterpret_cast<const void*>(quad * sizeof(Quad) + attribute.offset));
}

void SetBlendingAndDepth(QuadRenderer::Depth depth) {
    glEnable(GL_BLEND);
    // The shaders' colours already carry their alpha, so the source is added whole:
    // half-transparent white arrives as 0.5 in all four channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    (depth == QuadRenderer::Depth::Test ? glEnable : glDisable)(GL_DEPTH_TEST);
}

// The program must be in use, and the rectangle is in the list's target space, not in pixels.
void SetClip(const ShaderProgram& program, const QuadClip& clip) {
    program.Set("clipCentreAndHalfSize", Vector4(clip.rect.Center(), clip.rect.Size() / 2.0f));
    program.Set("clipRadius", clip.radius);
}

} // namespace

struct QuadRenderer::Resources {
    const ShaderProgram& ProgramFor(const QuadBatch& batch) {
        auto& program = programs[int(batch.kind)][batch.filled][batch.styled][batch.clip.has_value()];
        // If compiling throws, the slot stays empty and the next batch of this sort tries again.
        if (!program)
            program.emplace(DefinesFor(batch) + QuadShaders::Vertex, DefinesFor(batch) + QuadShaders::Fragment);
        return *program;
    }

    // For images and glyphs `batch.texture` is an atlas page; for other kinds it is passed on as
    // the GL name itself.
    unsigned TextureFor(const QuadBatch& batch) const {
        switch (batch.kind) {
        case QuadKind::Image: return sprites.Texture(batch.texture);
        case QuadKind::Glyph: return glyphs.Texture(batch.texture);
        default: return batch.texture;
        }
    }

    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject instances{GlObject::Kind::Buffer};
    AtlasTextures sprites{Atlas::Sprites()};
    AtlasTextures glyphs{Atlas::Glyphs()};
    /// By kind, filled, styled and clipped; compiled when first needed.
    std::optional<ShaderProgram> programs[int(QuadKind::Texture) + 1][2][2][2];
};

QuadRenderer::QuadRenderer() : _resources(std::make_unique<Resources>()) {
    glBindVertexArray(_resources->vertexArray.Name());
    for (GLuint location = 0; location < std::size(Attributes); ++location) {
        glEnableVertexAttribArray(location);
        // One `Quad` serves all four corners of its strip; the vertex shader tells them apart by
        // gl_VertexID.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
}

// Defined here because the unique_ptr can only delete `Resources` where that type is complete.
QuadRenderer::~QuadRenderer() = default;

int QuadRenderer::Draw(const QuadList& list, const Matrix4& toClipSpace, Depth depth, Handover* handover) {
    if (list.Empty())
        return 0;
    // Each quad is two triangles.
    const std::size_t piece = handover ? Handover::PieceSize / 2 : list.Quads().size();

    // The shaders' sampler is never set, and uniforms start at 0, so the textures have to be on
    // unit 0.
    glActiveTexture(GL_TEXTURE0);
    _resources->sprites.Update();
    _resources->glyphs.Update();
    glBindVertexArray(_resources->vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _resources->instances.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Quads().size_bytes()), list.Quads().data(),
                 GL_STREAM_DRAW);
    SetBlendingAndDepth(depth);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    int calls = 0;
    for (const QuadBatch& batch : list.Batches()) {
        const ShaderProgram& program = _resources->ProgramFor(batch);
        program.Use();
        program.Set("toClipSpace", toClipSpace);
        program.Set("viewport", Vector2(viewport[2], viewport[3]));
        if (batch.clip)
            SetClip(program, *batch.clip);
        glBindTexture(GL_TEXTURE_2D, _resources->TextureFor(batch));
        // If a piece held 100 quads, a batch of 250 would take three calls, of 100, 100 and 50.
        // Without a handover a piece is as long as the list, so one call is enough.
        for (std::size_t done = 0; done < batch.count; done += piece, ++calls) {
            const std::size_t count = std::min(piece, batch.count - done);
            PointAttributesAt(batch.first + done);
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
            if (handover)
                handover->Drawn(2 * count);
        }
    }

    glBindVertexArray(0);
    // Clearing the depth buffer obeys this mask too, so leaving it off would make later clears do
    // nothing.
    glDepthMask(GL_TRUE);
    return calls;
}

unsigned QuadRenderer::SpritePage(unsigned page) {
    _resources->sprites.Update();
    return _resources->sprites.Texture(page);
}
