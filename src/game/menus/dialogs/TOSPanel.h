#pragma once

#include "game/progression/tutorial/TutorialPanelScript.h"

/// The tutorial panel that has a new player accept the terms of service.
class TOSPanel : public TutorialPanelScript {
public:
    /// Opens the terms of service in the browser.
    void LinkTerms();
    /// Asks for the device's tracking permission, then accepts the dialog.
    void ShowATTAndAcceptDialog();
};
