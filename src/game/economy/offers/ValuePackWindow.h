/*
 * Declares a purchase window that keeps the pack it presents and its offer's time.
 */
#pragma once

#include "core/time/DateTime.h"
#include "game/economy/purchases/IAPWindow.h"

class ValuePackPresentation;

/// Presents one value pack.
class ValuePackWindow : public IAPWindow {
public:
    void UpdateUI();

    ValuePackPresentation* valuePack = nullptr;
    DateTime offerTime;
};
