#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// Shows the one page whose toggle is on.
class TabbedView : public Component {
public:
    /// The tab shown, counted from 0; setting it switches pages and tells `TabChanged` listeners.
    int CurrentTab() const { return _currentTab; }
    void SetCurrentTab(int tab);
    void UpdateAllTabs();
    /// Switches every page on, until the next `UpdateAllTabs`.
    void EnableAllTabs();

    Event<int> TabChanged;

    /// The tabs' buttons, in order.
    std::vector<Ref<Toggle>> tabButtons;
    /// The page of each tab, in the same order; only the current one is shown.
    std::vector<Ref<SceneObject>> tabs;
    /// The tab shown first, counted from 0.
    int defaultTab = 0;
    /// Selecting the current tab again counts as a change.
    bool allowTabReload = false;

protected:
    void OnCreated() override;

private:
    void TabButton_ValueChanged(int index);

    int _currentTab = -1;
    bool _updatingFromEvent = false;
};
