#pragma once

#include "engine/scene/Component.h"

/// A dialog that a tutorial step shows while it is entered.
class TutorialPanelBase : public Component {
public:
    Event<> Accepted;

protected:
    TutorialPanelBase() = default;
};
