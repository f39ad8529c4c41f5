/*
 * After layout, tests each area that has subscribers against the enabled ones and raises an event
 * when an overlap begins or ends. Each area keeps its own `_overlapping`, so both sides of a pair
 * report for themselves.
 */
#include "engine/animation/TriggerArea2D.h"

#include "core/reflection/Describe.h"

#include <algorithm>

DESCRIBE(TriggerArea2D).Field("size", &TriggerArea2D::size);

namespace {

using Areas = std::vector<Ref<TriggerArea2D>>;
GameStatic<Areas> enabledAreas;

} // namespace

Rect TriggerArea2D::WorldRect() const {
    const Vector2 centre(Owner().Position());
    // A mirrored object has a negative scale, which would swap the corners: width 2 at scale -3
    // gives an extent of 3.
    const Vector2 extents = glm::abs(size * Vector2(Owner().WorldScale())) / 2.0f;
    return Rect::FromMinMax(centre - extents, centre + extents);
}

void TriggerArea2D::OnEnabled() {
    enabledAreas.push_back(this);
}

void TriggerArea2D::OnDisabled() {
    std::erase(enabledAreas, this);
    // Walks a copy, because a handler may switch areas on or off and so change the list.
    for (const Ref<TriggerArea2D>& other : Areas(enabledAreas)) {
        if (other)
            other->Leave(*this);
    }
    // Emptied before the events, so that a handler cannot make the same overlap end twice.
    for (const Ref<TriggerArea2D>& other : std::exchange(_overlapping, {})) {
        if (other)
            Exited.Raise(other->Owner());
    }
}

void TriggerArea2D::OnPostLayout() {
    if (!Entered.HasSubscribers() && !Exited.HasSubscribers())
        return;

    const Rect rect = WorldRect();
    for (const Ref<TriggerArea2D>& other : Areas(enabledAreas)) {
        // Asked again on every pass, since a handler may have switched off either area.
        if (!other || other == this || !other->IsActiveAndEnabled() || !IsActiveAndEnabled())
            continue;
        if (!rect.Overlaps(other->WorldRect())) {
            Leave(*other);
        } else if (std::ranges::count(_overlapping, other) == 0) {
            _overlapping.push_back(other);
            Entered.Raise(other->Owner());
        }
    }
}

void TriggerArea2D::Leave(TriggerArea2D& other) {
    if (std::erase(_overlapping, &other) > 0)
        Exited.Raise(other.Owner());
}
