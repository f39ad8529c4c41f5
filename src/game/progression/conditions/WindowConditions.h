#pragma once

#include "game/board/level/GroundType.h"
#include "game/progression/conditions/TutorialCondition.h"

class DefaultMenu;
class UIPointer;

// Conditions that are true while a window is open, or shows something.

/// A window of exactly that template's class is open.
class WindowOpenCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The window template.
    Ref<DefaultMenu> windowPrefab;
};

/// No such window is open.
class WindowNotOpenCondition : public WindowOpenCondition {
public:
    bool CheckConditions() override { return !WindowOpenCondition::CheckConditions(); }
};

/// Open a window. The find button points at the button that does that.
class OpenWindowCondition : public TutorialCondition {
public:
    bool CheckConditions() override;
    bool ShouldShowFindButton() const override { return FindButton() != nullptr; }
    void FindAction() override;
    void Cleanup() override;

    /// The window template to open.
    Ref<DefaultMenu> menuToOpen;
    /// The unique name of the button that the find button points at; without one, it points at nothing.
    std::string uniqueButtonName;

protected:
    std::string DefaultDescription() const override;

    void OnDestroyed() override { RemoveArrow(); }

private:
    SceneObject* FindButton() const;
    void RemoveArrow();

    Ref<UIPointer> _spawnedArrow;
};

/// Nothing is open but the HUD.
class CloseWindowsCondition : public TutorialCondition {
public:
    bool CheckConditions() override;
};

/// The market is open on that tab.
class SwitchToShopTabCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The tab, counted from 0.
    int desiredTab = 0;
};

/// The design window has a slot on one of these kinds of ground selected.
class ClickDesignSlotCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The kinds of ground that the slot may stand on.
    GroundType slotTypes = GroundType::None;

protected:
    std::string DefaultDescription() const override;
};

/// Always true.
class SubCategoryExistsCondition : public TutorialCondition {
public:
    bool CheckConditions() override { return true; }
};
