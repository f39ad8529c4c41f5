#pragma once

#include "game/menus/DefaultMenu.h"

/// Lies under the HUD, and keeps touches from the world whenever the HUD itself cannot be touched.
class DummyTouchBlockingMenu : public DefaultMenu {
public:
    void InitalizeWithMenuManager(::MenuManager& manager);
    void SetMenuInteractability(bool /*shouldBeInteractable*/) override { UpdateTouchBlockingState(); }
    bool ShouldWorldBeTouchable() const;

private:
    void UpdateTouchBlockingState();
};

/// Stands over everything while a scripted sequence plays.
class EmptyBlockingWindow : public DefaultMenu {};
