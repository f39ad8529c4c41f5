#pragma once

class MenuManager;
class SceneObject;

/// A window, as a menu stack sees it.
class IMenu {
public:
    virtual ~IMenu() = default;

    virtual SceneObject& MenuObject() const = 0;
    /// The stack it is on, or null.
    virtual ::MenuManager* MenuManager() const = 0;
    virtual void SetMenuManager(::MenuManager* manager) = 0;

    virtual bool DoesHideMenusBelowMenu() const = 0;
    virtual bool DoesBlockInteractionBelowMenu() const = 0;

    virtual void MenuDidBecomeTopMenu() = 0;
    virtual void MenuAddedToMenuManager(::MenuManager& manager) = 0;
    virtual void MenuRemovedFromMenuManager(::MenuManager& manager) = 0;
    virtual void SetMenuToBeVisible(bool shouldBeVisible) = 0;
    virtual void SetMenuInteractability(bool shouldBeInteractable) = 0;
    /// False leaves the back key to the window below.
    virtual bool HandleAndroidBackNavigation() = 0;
};
