#pragma once

#include "game/menus/DefaultMenu.h"

class Button;
class Text;

/// Asks before energy is spent on clearing.
class ClearWindow : public DefaultMenu {
public:
    void Populate(const std::string& title, int energy, Action yesAction);

    Ref<Text> titleText;
    Ref<Text> energyText;
    Ref<Button> yesButton;
};
