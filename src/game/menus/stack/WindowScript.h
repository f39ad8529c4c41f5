#pragma once

#include "engine/scene/Component.h"

/// A window that is on no stack.
class WindowScript : public Component {
public:
    virtual void Close();
};

/// Such a window with a settings button.
class OnlySettingsWindow : public WindowScript {
public:
    void OnClickSettingsButton();
};

class BuildersBusyWindowScript : public WindowScript {};
