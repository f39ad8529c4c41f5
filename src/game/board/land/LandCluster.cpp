/*
 * Collects the active land areas among the children of areasObject on creation, and later sets
 * them up in child order.
 */
#include "game/board/land/LandCluster.h"

#include "core/reflection/Describe.h"
#include "game/board/land/UnlockArea.h"

DESCRIBE(LandCluster).Field("areasObject", &LandCluster::areasObject, FieldFlags::Required);

void LandCluster::OnCreated() {
    for (const SceneObject* child : areasObject->ChildrenView()) {
        auto* area = child->GetComponent<UnlockArea>();
        // An area activated after this moment does not join.
        if (area && child->IsActiveInHierarchy())
            _areas.emplace_back(area);
    }
}

void LandCluster::SetupClearedCluster() {
    for (const Ref<UnlockArea>& area : _areas)
        area->SetupClearedArea();
}
