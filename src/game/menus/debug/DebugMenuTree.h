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
    void ToggleActive() { SetActive(!_active); }

    /// A push button: it turns itself off again at once.
    bool isInstant = false;
    Ref<SceneObject> gameObjectToActivate;
    ActionList Activated;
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
    void Populate(DebugMenuItem* item);
    void MakeFiller();

    Ref<Button> button;
    Ref<DebugMenuItem> debugItem;
    Ref<Image> foldoutImage;
    Ref<Image> background;
    Ref<Text> text;

private:
    void OnUpdate() override;
};

/// Lays buttons out in full columns.
class DebugMenuContainer : public Component {
public:
    void AddButtons(const std::vector<Ref<DebugMenuButton>>& buttons);
    void Cleanup();

    Ref<SceneObject> menuItemContainer;

private:
    void OnCreated() override;

    int _fixedRowCount = 0;
};
