#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "game/board/items/BaseItemTappableUI.h"

/// Runs the calls that a designer bound when its item or overlay is tapped.
class GenericTappableUI : public Component, public BaseItemTappableUI {
public:
    bool TappableInDesignMode() const override { return tappableInDesignMode; }
    void DidTapItemUi() override { onTap.Invoke(); }

    /// It takes taps in design mode too.
    bool tappableInDesignMode = false;
    /// The calls made on each tap.
    ActionList onTap;
};
