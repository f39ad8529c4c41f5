#pragma once

#include "core/maths/Maths.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// An on/off node of a debug menu that is built from scene objects.
class DebugMenuItem : public Component {
public:
    bool Active() const { return _active; }
    void SetActive(bool active);
    const std::vector<Ref<DebugMenuItem>>& Children() const { return _children; }
    /// Switches the node on or off.
    void ToggleActive() { SetActive(!_active); }

    /// A push button: it turns itself off again at once.
    bool isInstant = false;
    /// The object switched on while the node is on, and off while it is off; optional.
    Ref<SceneObject> gameObjectToActivate;
    /// Calls made when the node is switched on.
    ActionList Activated;
    /// Calls made when the node is switched off; switching a node off also switches off those below it.
    ActionList Deactivated;

protected:
    void OnCreated() override;

private:
    std::vector<Ref<DebugMenuItem>> _children;
    bool _active = false;
};

/// A node with a push button for each level.
class LevelsDebugMenuItem : public DebugMenuItem {
    void OnCreated() override;
};

/// A node with a push button for each save.
class ManualLoadDebugMenuItem : public DebugMenuItem {
    void OnCreated() override;
};

/// Stands for one node, and lights up while that is on.
class DebugMenuButton : public Component {
public:
    /// Makes it stand for that node: its name, and a fold-out mark if the node has nodes below.
    void Populate(DebugMenuItem* item);
    void MakeFiller();

    /// The button that toggles the node.
    Ref<Button> button;
    /// The node it stands for; set when the menu is built.
    Ref<DebugMenuItem> debugItem;
    /// Shown when the node has nodes below it; it lights up with the label while the node is on.
    Ref<Image> foldoutImage;
    /// The button's background.
    Ref<Image> background;
    /// Label of the node's name, which lights up while the node is on.
    Ref<Text> text;

private:
    void OnUpdate() override;
};

/// Lays buttons out in full columns.
class DebugMenuContainer : public Component {
public:
    /// Lays the buttons out in its columns, padding the last column with empty buttons.
    void AddButtons(const std::vector<Ref<DebugMenuButton>>& buttons);
    /// Removes every button.
    void Cleanup();

    Ref<SceneObject> menuItemContainer;

private:
    void OnCreated() override;

    int _fixedRowCount = 0;
};
