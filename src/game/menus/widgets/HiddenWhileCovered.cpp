#include "game/menus/widgets/HiddenWhileCovered.h"

#include "core/reflection/Describe.h"
#include "engine/ui/Widget.h"
#include "game/menus/DefaultMenu.h"

DESCRIBE(HiddenWhileCovered);

void HiddenWhileCovered::OnStart() {
    _window = GetComponentInParent<DefaultMenu>();
    _group = GetComponent<CanvasGroup>();
    if (!_group)
        _group = Owner().AddComponent<CanvasGroup>();
}

void HiddenWhileCovered::OnUpdate() {
    // A window that is on no stack, as in a preview, counts as the top one.
    const bool inReach = !_window || !_window->MenuManager() || _window->AreTouchesEnabled();
    _group->alpha = inReach ? 1 : 0;
    _group->blocksRaycasts = inReach;
}
