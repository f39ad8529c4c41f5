/*
 * Submits a shape to the draw queue once for each of its material slots. Shape chooses the mesh
 * data and can be overridden, while ShapeSeenAt may swap in the lean version for the size on
 * screen.
 */
#include "engine/render/MeshRenderer.h"

#include "core/reflection/Describe.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Mesh.h"

#include <algorithm>

DESCRIBE(MeshRenderer)
    .Field("mesh", &MeshRenderer::mesh)
    .Field("color", &MeshRenderer::color)
    .Field("uvRect", &MeshRenderer::uvRect);

Bounds MeshRenderer::WorldBounds() const {
    const MeshData* shape = Shape().get();
    return (shape ? shape->LocalBounds() : Bounds{}).Transformed(Owner().LocalToWorld());
}

int MeshRenderer::SlotCount() const {
    const MeshData* shape = Shape().get();
    // At least 1, even without a shape.
    return shape ? std::max(1, static_cast<int>(shape->Slots().size())) : 1;
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (!Shape())
        return;
    const Matrix4 toWorld = Owner().LocalToWorld();
    const std::shared_ptr<const MeshData>& shape = ShapeSeenAt(queue, toWorld);
    MeshInstance instance{.tint = color, .uvRect = uvRect};
    instance.Place(toWorld);
    for (int slot = 0; slot < std::ssize(shape->Slots()); ++slot)
        queue.AddMesh(shape, slot, MaterialIn(slot), instance, sortingOrder);
}

const std::shared_ptr<const MeshData>& MeshRenderer::Shape() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::shared_ptr<const MeshData> none;
    return mesh ? mesh->Data() : none;
}

const std::shared_ptr<const MeshData>& MeshRenderer::ShapeSeenAt(const DrawQueue& queue, const Matrix4& toWorld) const {
    const std::shared_ptr<const MeshData>& shape = Shape();
    // A subclass with a shape of its own keeps it: only the mesh's own data may give way to the
    // mesh's lean one.
    if (!mesh || !mesh->lean || shape != mesh->Data())
        return shape;
    // The longest axis counts, so an object stretched by 3 along y, at 10 pixels to a unit, is
    // judged at 30.
    const float scale = std::max(
        {glm::length(Vector3(toWorld[0])), glm::length(Vector3(toWorld[1])), glm::length(Vector3(toWorld[2]))});
    return mesh->DataAt(queue.PixelsPerUnitAt(Vector3(toWorld[3])) * scale);
}

const Material& MeshRenderer::DefaultMaterial(int) const {
    static const Material lit;
    return lit;
}
