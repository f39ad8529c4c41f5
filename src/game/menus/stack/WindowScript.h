#pragma once

#include "engine/scene/Component.h"

/// A window that is on no stack.
class WindowScript : public Component {
public:
    /// Destroys the window.
    virtual void Close();
};

/// Such a window with a settings button.
class OnlySettingsWindow : public WindowScript {
public:
    /// Opens the settings window.
    void OnClickSettingsButton();
};

/// Such a window that says the builders are busy; it adds nothing to a plain one.
class BuildersBusyWindowScript : public WindowScript {};
