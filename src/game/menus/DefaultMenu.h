#pragma once

#include "game/foundation/binding/Observable.h"
#include "game/menus/stack/IMenu.h"

class CanvasGroup;

/// What the back key does to a window. `None` leaves the key to the window below.
enum class BackButtonAction {
    /// Closes the window.
    CloseMenu,
    /// Quits the game.
    Quit,
    /// Does nothing, and keeps the key from the windows below.
    Consume,
    /// Passes the key on to the window below.
    None,
};

/// The base of every window.
class DefaultMenu : public ObservableComponent, public IMenu {
public:
    /// Takes it off its stack and destroys it. Does nothing if it is on none.
    virtual void CloseMenu();

    bool AreTouchesEnabled() const { return _areTouchesEnabled; }
    bool ShouldBeVisible() const { return _shouldBeVisible; }

    SceneObject& MenuObject() const final { return Owner(); }
    ::MenuManager* MenuManager() const override;
    void SetMenuManager(::MenuManager* manager) override;
    bool DoesHideMenusBelowMenu() const final { return shouldHideMenusBelowMenu; }
    bool DoesBlockInteractionBelowMenu() const final { return !allowTouchesBelowMenu; }
    void MenuDidBecomeTopMenu() override {}
    void MenuAddedToMenuManager(::MenuManager& /*manager*/) override {}
    void MenuRemovedFromMenuManager(::MenuManager& manager) override;
    void SetMenuToBeVisible(bool shouldBeVisible) override;
    void SetMenuInteractability(bool shouldBeInteractable) override;
    bool HandleAndroidBackNavigation() override;

    Event<> Closing;
    /// Raised at once, even if the stack is busy and removes the window a little later.
    Event<> Closed;

    /// Its content keeps clear of the screen's notches and rounded corners.
    bool useSafeArea = false;
    /// It darkens what is behind it.
    bool shouldDimBackground = false;
    /// Taps that miss it reach what is below.
    bool allowTouchesBelowMenu = false;
    /// The windows below it are hidden while it is open.
    bool shouldHideMenusBelowMenu = false;
    /// What the back key does while it is on top.
    BackButtonAction backButtonAction = BackButtonAction::CloseMenu;

protected:
    virtual CanvasGroup& EnsureCanvasGroupExists();
    virtual void ShowView();
    virtual void HideView();

private:
    void SetDimming(bool dims);

    Ref<::MenuManager> _menuManager;
    Ref<CanvasGroup> _canvasGroup;
    bool _areTouchesEnabled = false;
    bool _shouldBeVisible = false;
    bool _menuDimmed = false;
    bool _hasCheckedToAddSafeArea = false;
};
