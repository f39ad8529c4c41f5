#pragma once

#include "core/object/GameStatic.h"
#include "engine/scene/Component.h"

class BaseItemScript;
class DebugMenu;
class DebugMenuItemList;
class InputField;
class NPCTrader;
struct DebugMenuData;

/// The cheat menu of non-production builds. Its switches are off at every start.
class DebugMenuScript : public Component {
public:
    /// Empty in production builds.
    static inline GameStatic<Ref<DebugMenuScript>> Instance;

    /// Appliances and consumables finish at once, and the board merges by itself.
    bool IsFastMode() const { return _isFastMode; }
    void SetIsFastMode(bool isOn);
    bool GuaranteeRareCustomerReward() const { return _guaranteeRareCustomerReward; }
    /// Videos are rewarded at once, unseen.
    bool IsAdSkipMode() const { return _isAdSkipMode; }

    void CloseAuxiliaryWindows();
    /// Merges and collects on the board until nothing changes any more.
    void PowerMerge();
    /// Saves under the name in `inputField`.
    void SaveGameState();
    void LogSKAdNetworkPersistedData();
    void LogSKAdNetworkCurrentData();

    Ref<DebugMenu> debugMenu;
    Ref<SceneObject> fastModeObject;
    Ref<DebugMenuItemList> itemList;
    Ref<NPCTrader> customerPrefab;
    Ref<InputField> inputField;
    /// Seconds between the board's merges in fast mode.
    float fastModeMergeInterval = 1;

private:
    using Entries = std::vector<DebugMenuData>;

    void OnCreated() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    /// Shows or hides the item picker, and decides what a pick does.
    void TogglePicker(std::function<void(BaseItemScript&)> onPick);
    void ToggleRareReward();

    // In DebugMenuPages.cpp
    DebugMenuData Page(const std::string& title, Entries entries) const;
    Entries MainDebugItems();
    Entries GimmeDebugItems();
    Entries UIDebugItems();
    Entries ProgressDebugItems();
    Entries MiscDebugItems();
    Entries StateDebugItems();

    bool _isFastMode = false;
    bool _guaranteeRareCustomerReward = false;
    bool _isAdSkipMode = false;
    float _lastFastModeMerge = 0;
    std::function<void(BaseItemScript&)> _freeItemClicked;
};
