/*
 * Picks the live virtual camera from a list that components join at the front when enabled and
 * leave when disabled.
 */
#include "engine/camera/VirtualCamera.h"

#include "core/reflection/Describe.h"

DESCRIBE(VirtualCamera).Field("priority", &VirtualCamera::priority).Field("lens", &VirtualCamera::lens);

namespace {

GameStatic<std::vector<VirtualCamera*>> newestFirst;

} // namespace

VirtualCamera* VirtualCamera::Live() {
    // Among equals `max_element` returns the first, which here is the newest.
    return newestFirst.empty() ? nullptr : *std::ranges::max_element(newestFirst, {}, &VirtualCamera::priority);
}

void VirtualCamera::OnEnabled() {
    newestFirst.insert(newestFirst.begin(), this);
}

void VirtualCamera::OnDisabled() {
    std::erase(newestFirst, this);
}
