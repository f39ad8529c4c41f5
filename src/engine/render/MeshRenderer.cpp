#include "engine/render/MeshRenderer.h"

#include "core/reflection/Describe.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Mesh.h"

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
    return shape ? std::max(1, static_cast<int>(shape->Slots().size())) : 1;
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    const std::shared_ptr<const MeshData>& shape = Shape();
    if (!shape)
        return;
    MeshInstance instance{.tint = color, .uvRect = uvRect};
    instance.Place(Owner().LocalToWorld());
    for (int slot = 0; slot < std::ssize(shape->Slots()); ++slot)
        queue.AddMesh(shape, slot, MaterialIn(slot), instance, sortingOrder);
}

const std::shared_ptr<const MeshData>& MeshRenderer::Shape() const {
    static const std::shared_ptr<const MeshData> none;
    return mesh ? mesh->Data() : none;
}

const Material& MeshRenderer::DefaultMaterial(int) const {
    static const Material lit;
    return lit;
}
