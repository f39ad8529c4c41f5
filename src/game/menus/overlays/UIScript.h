#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class BaseItemSelectionUIScript;
class IProgressSource;
class InteractionCostUI;
class ProgressTimerUI;

/// Makes and removes the overlays of one board item. Showing one that is there already changes nothing.
class UIScript : public Component {
public:
    void ShowSelectionUI(bool isTrue);
    void ShowEnergyCostUI(int energy, int level = 0, int progress = 0, int maxProgress = 0);
    void ShowItemCostUI(BaseItemScript& item, int amount, int level = 0);
    void HideCostUI();
    /// Hiding needs no further arguments.
    void ShowProgressUI(bool isTrue, IProgressSource* progressSource = nullptr, BaseItemScript* shownItem = nullptr,
                        const std::string& uniqueProgressNamePrefix = {});

    /// Makes an overlay that lasts no longer than the item. It follows `attach`, or else the item's `UIRoot`: on the
    /// screen if it is a `ScreenSpaceItemUI`, and otherwise as a child.
    template <class T>
    T* ShowUI(T* overlayTemplate, SceneObject* attach = nullptr) {
        return static_cast<T*>(CreateOverlay(overlayTemplate, attach));
    }
    template <class T>
    T* ShowUI(const Ref<T>& overlayTemplate, SceneObject* attach = nullptr) {
        return ShowUI(overlayTemplate.Get(), attach);
    }
    /// Passes a tap on an overlay to the item.
    void TapAction();

    /// The template, with a `BaseItemSelectionUIScript`, of the ring shown round the selected item.
    Ref<SceneObject> baseItemSelectionUI;
    /// The template, with a `ProgressTimerUI`, of the timer shown while the item works.
    Ref<SceneObject> baseItemProgressUI;
    /// The template, with an `InteractionCostUI`, of the badge that says what a tap on the item needs.
    Ref<SceneObject> interactionCostUI;

    Ref<BaseItemSelectionUIScript> SelectionUIInstance;
    Ref<ProgressTimerUI> ProgressTimerUIInstance;
    Ref<InteractionCostUI> CostUIInstance;

private:
    void OnDestroyed() override;

    Component* CreateOverlay(Component* overlayTemplate, SceneObject* attach);
    bool CreateCostUI();

    std::vector<Ref<SceneObject>> _screenSpaceUIs;
};
