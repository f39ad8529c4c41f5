#pragma once

#include "game/progression/tutorial/TutorialPanelScript.h"

/// The tutorial panel that has a new player accept the terms of service.
class TOSPanel : public TutorialPanelScript {
public:
    void LinkTerms();
    void ShowATTAndAcceptDialog();
};
