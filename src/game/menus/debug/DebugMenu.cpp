/*
 * Shows nested pages of buttons, with a trail of tabs leading back to earlier ones. A page travels
 * as plain data: a button made by NewPageData carries its page in its action, and tapping it makes
 * the menu rebuild the buttons and append a tab. Each tab keeps a copy of its page, so going back
 * only needs the tab. The closed flag decides what the home tab does next.
 */
#include "game/menus/debug/DebugMenu.h"

#include "core/reflection/Describe.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(DebugMenuTab)
    .Field("tabText", &DebugMenuTab::tabText)
    .Method("DidTapDebugMenuTab", &DebugMenuTab::DidTapDebugMenuTab);

DESCRIBE(DebugMenuPageItem)
    .Field("buttonImage", &DebugMenuPageItem::buttonImage, FieldFlags::Required)
    .Field("debugText", &DebugMenuPageItem::debugText, FieldFlags::Required)
    .Field("nestedIcon", &DebugMenuPageItem::nestedIcon, FieldFlags::Required)
    .Method("DidTapDebugMenuItem", &DebugMenuPageItem::DidTapDebugMenuItem);

DESCRIBE(DebugMenu)
    .Field("debugMenuTabParent", &DebugMenu::debugMenuTabParent, FieldFlags::Required)
    .Field("debugMenuItemParent", &DebugMenu::debugMenuItemParent, FieldFlags::Required)
    .Field("debugMenuHomePrefab", &DebugMenu::debugMenuHomePrefab, FieldFlags::Required)
    .Field("debugMenuTabPrefab", &DebugMenu::debugMenuTabPrefab, FieldFlags::Required)
    .Field("debugMenuItemPrefab", &DebugMenu::debugMenuItemPrefab, FieldFlags::Required)
    .Method("CloseAll", &DebugMenu::CloseAll);

namespace {

// Destroys the children from first onwards: with four children and first 2, those at 2 and 3 go.
// Counting upwards relies on Destroy not taking a child out of the parent at once, or every second
// one would be skipped.
void DestroyChildren(const SceneObject& parent, int first = 0) {
    for (int index = first; index < parent.ChildCount(); ++index)
        Destroy(parent.Child(index));
}

} // namespace

DebugMenuData DebugMenuData::NewPageData(const std::string& title, std::vector<DebugMenuData> items, DebugMenu& menu) {
    const DebugMenuPageData page{title, std::move(items)};
    // The action holds its own copy of the page, so the list passed in need not outlive this call.
    DebugMenuData data(title, [owner = Ref<DebugMenu>(&menu), page] { owner->ShowDebugMenuPage(page); });
    data.IsNewPage = true;
    return data;
}

void DebugMenuTab::SetupWithData(DebugMenuPageData pageData, DebugMenu& debugMenu) {
    _pageData = std::move(pageData);
    _debugMenu = &debugMenu;
    // The label is not a required field, so a tab prefab may come without one.
    if (tabText)
        tabText->SetText(_pageData.DisplayText);
}

void DebugMenuTab::DidTapDebugMenuTab() {
    _debugMenu->DidTapDebugMenuTab(*this);
}

void DebugMenuPageItem::SetupWithData(const DebugMenuData& data) {
    _debugAction = data.ButtonAction;
    debugText->SetText(data.ButtonText);
    // Without a colour the button keeps the one from its prefab.
    if (data.ButtonColor)
        buttonImage->color = *data.ButtonColor;
    nestedIcon->SetActive(data.IsNewPage);
}

void DebugMenu::OnCreated() {
    // Takes the grid's cell size from the button prefab, so resizing the prefab is enough to
    // change the layout.
    debugMenuItemParent->RequireComponent<GridLayout>().cellSize =
        debugMenuItemPrefab->RequireComponent<RectTransform>().SizeDelta();
}

void DebugMenu::InitializeHomePage(DebugMenuPageData homePageData) {
    _homePageData = std::move(homePageData);
    // Also creates the first home tab, so OnClose is raised during setup too.
    CloseAll();
}

void DebugMenu::CloseAll() {
    DestroyChildren(*debugMenuItemParent);
    DestroyChildren(*debugMenuTabParent);
    _homeTab = Instantiate(debugMenuHomePrefab, debugMenuTabParent);
    _homeTab->SetupWithData({}, *this);
    // Set before the event, so that listeners already find the menu closed.
    _isClosed = true;
    OnClose.Raise();
}

void DebugMenu::ShowDebugMenuPage(const DebugMenuPageData& page) {
    // Only the buttons are replaced; the tabs stay and the new page's tab is added behind them.
    DestroyChildren(*debugMenuItemParent);
    Instantiate(debugMenuTabPrefab, debugMenuTabParent)->SetupWithData(page, *this);
    for (const DebugMenuData& data : page.DebugMenuDatas)
        Instantiate(debugMenuItemPrefab, debugMenuItemParent)->SetupWithData(data);
    _isClosed = false;
}

void DebugMenu::DidTapDebugMenuTab(DebugMenuTab& tab) {
    if (&tab != _homeTab.Get()) {
        // The tapped tab goes too, since showing its page adds a new one. With home, A, B, C at 0
        // to 3, tapping B removes 2 and 3, then appends B again.
        DestroyChildren(*debugMenuTabParent, tab.Owner().SiblingIndex());
        ShowDebugMenuPage(tab.PageData());
    } else if (_isClosed) {
        ShowDebugMenuPage(_homePageData);
    } else {
        CloseAll();
    }
}
