/*
 * Gives a menu its visibility, touch handling, back button and closing, and shares one dimming
 * layer among all menus. Showing and hiding work through a canvas group, so a hidden menu stays in
 * the scene. Menus that want a dark background are kept in a static list, and each change to that
 * list moves the layer again.
 */
#include "game/menus/DefaultMenu.h"

#include "core/reflection/Describe.h"
#include "engine/Application.h"
#include "engine/ui/Widget.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/stack/SafeArea.h"

#include <algorithm>

DESCRIBE_ENUM(BackButtonAction, CloseMenu, Quit, Consume, None);

DESCRIBE(DefaultMenu)
    .Field("useSafeArea", &DefaultMenu::useSafeArea)
    .Field("shouldDimBackground", &DefaultMenu::shouldDimBackground)
    .Field("allowTouchesBelowMenu", &DefaultMenu::allowTouchesBelowMenu)
    .Field("shouldHideMenusBelowMenu", &DefaultMenu::shouldHideMenusBelowMenu)
    .Field("backButtonAction", &DefaultMenu::backButtonAction)
    .Method("CloseMenu", &DefaultMenu::CloseMenu);

namespace {

/// The windows that ask for a dark background.
GameStatic<std::vector<Ref<SceneObject>>> dimmingMenus;

/// Keeps the one dimming layer just behind the foremost of them, so that it darkens the HUD and lower windows too.
void PlaceDimmingLayer() {
    if (!AppInterface::UIManager)
        return;

    SceneObject& layer = *AppInterface::UIManager->darkenedBackground;
    layer.SetActive(!dimmingMenus.empty());
    if (dimmingMenus.empty())
        return;

    // The parent's place counts first, and the menu's own place only decides within one parent: a
    // menu at (1, 0) is in front of one at (0, 5).
    const Ref<SceneObject> foremost = std::ranges::max(dimmingMenus, {}, [](const Ref<SceneObject>& menu) {
        return std::pair(menu->Parent()->SiblingIndex(), menu->SiblingIndex());
    });
    layer.SetParent(foremost->Parent(), SceneObject::Keep::Local);
    // Moved to the end first, so that the next line puts it behind the menu. From the end, taking
    // index 2 pushes the menu at 2 up to 3. From index 0, the menu would slip down to 1 and end up
    // behind the layer.
    layer.SetAsLastSibling();
    layer.SetSiblingIndex(foremost->SiblingIndex());
}

} // namespace

::MenuManager* DefaultMenu::MenuManager() const {
    return _menuManager;
}

void DefaultMenu::SetMenuManager(::MenuManager* manager) {
    _menuManager = manager;
}

void DefaultMenu::CloseMenu() {
    // Without a manager the menu is not open, so nothing is raised. `Closing` is raised while the
    // menu is still managed, and `Closed` once it has been removed.
    const Ref<::MenuManager> manager = _menuManager;
    if (!manager)
        return;

    Closing.Raise();
    manager->RemoveMenu(Ref<IMenu>(this), true);
    Closed.Raise();
}

void DefaultMenu::MenuRemovedFromMenuManager(::MenuManager&) {
    // Gives up its place in the shared list, so the layer moves to the next menu or is switched
    // off.
    SetDimming(false);
    StopAllRoutines();
}

void DefaultMenu::SetMenuToBeVisible(bool shouldBeVisible) {
    _shouldBeVisible = shouldBeVisible;
    SetDimming(shouldBeVisible && shouldDimBackground);
    if (!shouldBeVisible)
        return HideView();

    // The flag is set the first time the menu is shown, whatever `useSafeArea` says, so changing
    // that later has no effect.
    if (!std::exchange(_hasCheckedToAddSafeArea, true) && useSafeArea)
        Owner().AddComponent<SafeArea>();
    ShowView();
}

void DefaultMenu::SetMenuInteractability(bool shouldBeInteractable) {
    // Remembered, so that `ShowView` can bring the same state back after the menu was hidden.
    _areTouchesEnabled = shouldBeInteractable;
    CanvasGroup& group = EnsureCanvasGroupExists();
    group.interactable = group.blocksRaycasts = shouldBeInteractable;
}

bool DefaultMenu::HandleAndroidBackNavigation() {
    if (backButtonAction == BackButtonAction::CloseMenu)
        CloseMenu();
    else if (backButtonAction == BackButtonAction::Quit)
        Application::Quit();
    // True means that the press was used up. `Consume` does so without doing anything else, and
    // `None` leaves it to others.
    return backButtonAction != BackButtonAction::None;
}

CanvasGroup& DefaultMenu::EnsureCanvasGroupExists() {
    // A group already on the object is used before a new one is added.
    if (!_canvasGroup)
        _canvasGroup = GetComponent<CanvasGroup>();
    if (!_canvasGroup)
        _canvasGroup = Owner().AddComponent<CanvasGroup>();
    return *_canvasGroup;
}

void DefaultMenu::ShowView() {
    CanvasGroup& group = EnsureCanvasGroupExists();
    group.alpha = 1;
    group.interactable = group.blocksRaycasts = _areTouchesEnabled;
}

void DefaultMenu::HideView() {
    CanvasGroup& group = EnsureCanvasGroupExists();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
}

void DefaultMenu::SetDimming(bool dims) {
    // Stores the new state and compares the old one in a single step; without a change the list
    // and the layer are left alone.
    if (std::exchange(_menuDimmed, dims) == dims)
        return;

    // Takes out this menu's own entry, so that it is never listed twice, and entries whose object
    // is gone, which the search for the foremost would read.
    std::erase_if(dimmingMenus, [this](const Ref<SceneObject>& menu) { return !menu || menu == &Owner(); });
    if (dims)
        dimmingMenus.push_back(Owner());
    PlaceDimmingLayer();
}
