#pragma once

#include "core/object/Event.h"
#include "core/object/GameStatic.h"
#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/items/ItemComponent.h"

/// A board item that a tap puts into the pantry.
class Storable : public ItemComponent, public BaseItemTappableUI {
public:
    static GameStatic<Event<Storable&>> Stored;

    void DidTapItemUi() override;

    /// It pulses while it waits to be tapped.
    bool enableScaling = true;
    /// Floats up from it when it is stored.
    std::string collectMessage;

private:
    void OnUpdate() override;

    bool _tapped = false;
    bool _startedPulsing = false;
};
