#pragma once

#include "game/board/items/BaseItemTappableUI.h"
#include "game/economy/wallet/StoreCost.h"
#include "game/foundation/notifications/NotificationRef.h"
#include "game/foundation/persistence/PersistedObject.h"

class AreaBlocker;
class InteractionCostUI;
class Material;
class PaymentWindow;

struct TapToClearState {
    bool cleared = false;
    NotificationRef notification;
};

/// Stands over land that is not usable yet, and opens it for a price. The level enables it while it can be reached.
class TapToClear : public PersistedComponent<TapToClearState>, public BaseItemTappableUI {
public:
    /// The land has been cleared.
    bool IsCleared() const { return InternalState().cleared; }
    bool PreReqsMet() const;
    /// Its requirements are met and its price is affordable.
    bool CanDestroy() const { return PreReqsMet() && costToClear.CanAfford(); }
    const char* Verb() const { return itemToActivateWhenCleared ? "repair" : "clear"; }
    /// The cells that it blocks; `items` gets how many of them hold an item.
    int CountSpacesInside(int& items) const;
    const Ref<InteractionCostUI>& UIInstance() const { return _overlay; }

    void DidTapItemUi() override;
    /// Clears it.
    void DestroySelf();
    /// Blocks its land again.
    void ResetSelf();
    /// Gives its land up without counting as cleared.
    void Retire();
    void StartAreaBlockers();
    void StopAreaBlockers();

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;

    /// With no price at all it clears itself once its requirements are met.
    StoreCost costToClear{CostType::Energy, 1};
    /// The player level that it needs.
    int requiredLevel = 0;
    /// An item that must have been discovered first.
    Ref<BaseItemScript> requiredDiscoveredItem;
    /// Shown in its price overlay for `requiredDiscoveredItem` in place of that item's icon; empty keeps the icon.
    Sprite* overrideDiscoveredItemSprite = nullptr;
    /// Its name in the window that asks for the price.
    std::string displayName;
    /// The overlay that shows its price.
    Ref<InteractionCostUI> energyUITemplate;
    /// Where that overlay hangs.
    Ref<SceneObject> energyUIAttach;
    /// Its model.
    Ref<SceneObject> modelRoot;
    /// The effect made as it clears.
    Ref<SceneObject> spawnVFX;
    /// With one, a tap asks first.
    Ref<PaymentWindow> paymentWindow;
    /// Its picture in the window that asks for the price.
    Sprite* icon = nullptr;
    /// The player is told when it can be cleared.
    bool notification = true;
    /// Its model pulses while it waits.
    bool enableScaling = false;
    /// Its overlay shows the requirements.
    bool reqVisible = true;
    /// Switched on once it is cleared, and off before.
    Ref<SceneObject> itemToActivateWhenCleared;
    /// Given to the model once it can be cleared.
    Material* tappableMaterial = nullptr;
    /// It brings a food truck: clearing it plays a short scene and brings the carried items home.
    bool isFoodTruck = false;
    /// Seconds before that scene's camera move.
    float preAnimationDelay = 0;
    /// Seconds that `spawnVFX` lasts.
    float vfxLifetime = 0;
    /// Seconds before `postUnlockText` shows.
    float unlockTextDelay = 0;
    /// A line shown once a food truck's land is cleared.
    std::string postUnlockText;

protected:
    void OnCreated() override;
    void OnEnabled() override { ShowOverlay(true); }
    void OnStart() override { CreateOverlay(); }
    void OnDisabled() override { ShowOverlay(false); }

private:
    void OnUpdate() override;
    void CreateOverlay();
    void ShowOverlay(bool show);
    void DestroyOverlay();
    void UpdateLook();
    void ScheduleNotification();
    Routine ClearForFree();
    void AskToPay();
    void Pay();
    void PayWithItems();
    void ExplainRequirement() const;
    void ShowAsCleared(bool cleared);
    void MarkCleared();

    std::vector<Ref<AreaBlocker>> _areaBlockers;
    Ref<InteractionCostUI> _overlay;
    bool _hasStarted = false;
    bool _isUsingTappableMaterial = false;
    bool _isDestroying = false;
};

struct TapToClearSwitchState {
    bool showingPostUnlock = false;
};

/// Shows a placeholder until its requirements are met, and from then on the real piece of land.
class TapToClearSwitch : public PersistedComponent<TapToClearSwitchState> {
public:
    /// The placeholder.
    Ref<TapToClear> preUnlock;
    /// The real piece of land.
    Ref<TapToClear> postUnlock;

protected:
    void OnCreated() override;

private:
    void OnUpdate() override;
};
