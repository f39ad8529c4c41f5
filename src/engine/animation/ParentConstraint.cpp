/*
 * Copies the source's position and rotation in the late update, once this frame's animation has
 * been applied.
 */
#include "engine/animation/ParentConstraint.h"

#include "core/reflection/Describe.h"

DESCRIBE(ParentConstraint).Field("source", &ParentConstraint::source);

void ParentConstraint::OnLateUpdate() {
    if (!source)
        return;
    Owner().SetPosition(source->Position());
    Owner().SetRotation(source->Rotation());
}
