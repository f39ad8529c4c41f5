/*
 * Keeps pages and toggles in step with one current index. Pressed toggles and outside callers both
 * go through SetCurrentTab, which switches the pages before it raises TabChanged. During a
 * toggle's own event the flag _updatingFromEvent keeps UpdateAllTabs from writing to the toggles.
 */
#include "game/menus/widgets/TabbedView.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Toggle.h"

DESCRIBE(TabbedView)
    .Field("tabButtons", &TabbedView::tabButtons)
    .Field("tabs", &TabbedView::tabs)
    .Field("defaultTab", &TabbedView::defaultTab)
    .Field("allowTabReload", &TabbedView::allowTabReload)
    .Property("CurrentTab", &TabbedView::CurrentTab, &TabbedView::SetCurrentTab);

void TabbedView::OnCreated() {
    // The current tab starts at -1, so a default of 0 still counts as a change.
    SetCurrentTab(defaultTab);
    for (int i = 0; i < std::ssize(tabButtons); ++i)
        tabButtons[i]->ValueChanged.Subscribe(this, [this, i] { TabButton_ValueChanged(i); });
}

void TabbedView::SetCurrentTab(int tab) {
    if (tab == _currentTab && !allowTabReload)
        return;
    _currentTab = tab;
    UpdateAllTabs();
    TabChanged.Raise(tab);
}

void TabbedView::UpdateAllTabs() {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->SetActive(i == _currentTab);
        if (!_updatingFromEvent)
            tabButtons.at(i)->SetIsOnWithoutNotify(i == _currentTab);
    }
}

void TabbedView::EnableAllTabs() {
    for (const Ref<SceneObject>& tab : tabs)
        tab->SetActive(true);
}

void TabbedView::TabButton_ValueChanged(int index) {
    // A toggle that goes off reports a change too, and must not select its page.
    if (!tabButtons[index]->IsOn())
        return;
    _updatingFromEvent = true;
    SetCurrentTab(index);
    _updatingFromEvent = false;
}
