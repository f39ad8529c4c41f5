/*
 * Creates a board item's overlays from templates and removes them again. The Show methods go
 * through CreateOverlay, which either hangs the copy beneath the item or puts it in the shared
 * screen-space parent and has it track the item. Taps on the latter come back through TapAction.
 * Each kind has one instance field, which keeps a second from being made while the first is there.
 */
#include "game/menus/overlays/UIScript.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/BaseItemSelectionUIScript.h"
#include "game/board/items/BaseItemTappableUI.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/IProgressSource.h"
#include "game/menus/overlays/InteractionCostUI.h"
#include "game/menus/overlays/ProgressTimerUI.h"

DESCRIBE(UIScript)
    .Field("baseItemSelectionUI", &UIScript::baseItemSelectionUI)
    .Field("baseItemProgressUI", &UIScript::baseItemProgressUI)
    .Field("interactionCostUI", &UIScript::interactionCostUI);

namespace {

// Clearing the reference at once lets a new overlay be shown in the same frame in which the old
// one was hidden.
template <class T>
void DestroyAndForget(Ref<T>& overlay) {
    if (overlay)
        Destroy(overlay->Owner());
    overlay = nullptr;
}

} // namespace

void UIScript::ShowSelectionUI(bool isTrue) {
    if (!isTrue)
        DestroyAndForget(SelectionUIInstance);
    else if (!SelectionUIInstance)
        SelectionUIInstance = ShowUI(&baseItemSelectionUI->RequireComponent<BaseItemSelectionUIScript>(), &Owner());
}

void UIScript::ShowEnergyCostUI(int energy, int level, int progress, int maxProgress) {
    if (CreateCostUI())
        CostUIInstance->PopulateEnergy(energy, level, progress, maxProgress);
}

void UIScript::ShowItemCostUI(BaseItemScript& item, int amount, int level) {
    if (CreateCostUI())
        CostUIInstance->PopulateItem(item, amount, level);
}

// Returns true only when a new badge was made, so the callers fill it just once. Energy and item
// costs share this one badge: while it is up, a call to show another cost changes nothing until
// HideCostUI is called.
bool UIScript::CreateCostUI() {
    // One that was hidden in this very frame is as good as gone.
    if (CostUIInstance && !CostUIInstance->Owner().IsDoomed())
        return false;
    CostUIInstance = ShowUI(&interactionCostUI->RequireComponent<InteractionCostUI>());
    return true;
}

void UIScript::HideCostUI() {
    if (CostUIInstance)
        Destroy(CostUIInstance->Owner());
}

void UIScript::ShowProgressUI(bool isTrue, IProgressSource* progressSource, BaseItemScript* shownItem,
                              const std::string& uniqueProgressNamePrefix) {
    if (!isTrue)
        return DestroyAndForget(ProgressTimerUIInstance);
    // A running timer keeps its source; to show another one, hide the timer first.
    if (ProgressTimerUIInstance)
        return;

    IProgressSource& source = *Ref(progressSource);
    BaseItemScript& item = *Ref(shownItem);
    ProgressTimerUIInstance = ShowUI(&baseItemProgressUI->RequireComponent<ProgressTimerUI>());
    ProgressTimerUIInstance->Populate(source, item, uniqueProgressNamePrefix);
}

Component* UIScript::CreateOverlay(Component* overlayTemplate, SceneObject* attach) {
    // Without an explicit point, the overlay follows the item's `UIRoot`, or this object if there
    // is none.
    if (!attach) {
        const auto* item = GetComponent<BaseItemScript>();
        attach = item && item->UIRoot ? item->UIRoot.Get() : &Owner();
    }

    if (!Ref(overlayTemplate)->GetComponent<ScreenSpaceItemUI>()) {
        Component* overlay = Instantiate(overlayTemplate, attach);
        overlay->Owner().SetLocalPosition({});
        return overlay;
    }

    Component* overlay = Instantiate(overlayTemplate, AppInterface::UIManager->screenSpaceItemUIParent);
    overlay->RequireComponent<ScreenSpaceItemUI>().SetupTracking(attach, Weak(this, &UIScript::TapAction));
    // Entries that have become null are dropped here, so the list does not grow with every overlay
    // shown and hidden.
    std::erase(_screenSpaceUIs, nullptr);
    _screenSpaceUIs.push_back(overlay->Owner());
    return overlay;
}

void UIScript::TapAction() {
    if (auto* tappable = GetComponent<BaseItemTappableUI>())
        tappable->DidTapItemUi();
}

// Screen-space overlays live under the UI manager's parent and would outlast the item if they were
// not destroyed here. The others are children of what they are attached to and are not in the
// list.
void UIScript::OnDestroyed() {
    for (const Ref<SceneObject>& overlay : _screenSpaceUIs)
        Destroy(overlay.Get());
}
