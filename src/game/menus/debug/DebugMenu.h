#pragma once

#include "core/maths/Maths.h"
#include "core/object/Event.h"
#include "engine/scene/Component.h"

#include <optional>

class DebugMenu;
class Image;
class Text;

/// One button of a page.
struct DebugMenuData {
    DebugMenuData(std::string text, Action action, std::optional<Color> color = {})
        : ButtonText(std::move(text)), ButtonAction(std::move(action)), ButtonColor(color) {}

    /// A button that opens a page.
    static DebugMenuData NewPageData(const std::string& title, std::vector<DebugMenuData> items, DebugMenu& menu);

    std::string ButtonText;
    Action ButtonAction;
    std::optional<Color> ButtonColor;
    bool IsNewPage = false;
};

struct DebugMenuPageData {
    std::string DisplayText;
    std::vector<DebugMenuData> DebugMenuDatas;
};

/// One step of the trail of open pages. The home tab has no page.
class DebugMenuTab : public Component {
public:
    void SetupWithData(DebugMenuPageData pageData, DebugMenu& debugMenu);
    const DebugMenuPageData& PageData() const { return _pageData; }
    /// Opens the tab's page and closes those after it; the home tab opens or closes the menu.
    void DidTapDebugMenuTab();

    /// Label of the page's title.
    Ref<Text> tabText;

private:
    DebugMenuPageData _pageData;
    Ref<DebugMenu> _debugMenu;
};

/// A button of the open page.
class DebugMenuPageItem : public Component {
public:
    void SetupWithData(const DebugMenuData& data);
    /// Does what the button is for.
    void DidTapDebugMenuItem() { _debugAction(); }

    Ref<Image> buttonImage;
    Ref<Text> debugText;
    Ref<SceneObject> nestedIcon;

private:
    Action _debugAction;
};

/// Pages of buttons under a trail of tabs. Closed, it shows only its home tab.
class DebugMenu : public Component {
public:
    void InitializeHomePage(DebugMenuPageData homePageData);
    /// Closes every page and leaves only the home tab.
    void CloseAll();
    void ShowDebugMenuPage(const DebugMenuPageData& page);
    void DidTapDebugMenuTab(DebugMenuTab& tab);

    Event<> OnClose;

    Ref<SceneObject> debugMenuTabParent;
    Ref<SceneObject> debugMenuItemParent;
    Ref<DebugMenuTab> debugMenuHomePrefab;
    Ref<DebugMenuTab> debugMenuTabPrefab;
    Ref<DebugMenuPageItem> debugMenuItemPrefab;

private:
    void OnCreated() override;

    Ref<DebugMenuTab> _homeTab;
    DebugMenuPageData _homePageData;
    bool _isClosed = true;
};
