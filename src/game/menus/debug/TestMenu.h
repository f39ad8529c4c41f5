#pragma once

#include "game/menus/DefaultMenu.h"

class TestMenuObject;

namespace TestMenuObjectsFactory {

std::vector<std::shared_ptr<TestMenuObject>> MainTestMenuObjects();

} // namespace TestMenuObjectsFactory

/// A list of buttons for testers.
class TestMenu : public DefaultMenu {
public:
    std::vector<std::shared_ptr<TestMenuObject>> TestMenuObjects;
};
