/*
 * Registers the tap calls and their design-mode flag for reflection by name.
 */
#include "game/board/overlays/GenericTappableUI.h"

#include "core/reflection/Describe.h"

DESCRIBE(GenericTappableUI)
    .Field("tappableInDesignMode", &GenericTappableUI::tappableInDesignMode)
    .Field("onTap", &GenericTappableUI::onTap);
