#pragma once

#include "core/time/DateTime.h"
#include "game/menus/DefaultMenu.h"

class Sprite;

struct SpecialOfferMenuParam {
    Action OnBuyAction;
    Action OnCloseAction;
    /// In gems.
    int cost = 0;
    /// Game time.
    DateTime expirationTime;
    std::string descriptionText;
    Sprite* offerSprite = nullptr;
};

/// Sells one thing for gems, and closes itself when the offer runs out.
class SpecialOfferWindow : public DefaultMenu {
public:
    void Setup(const SpecialOfferMenuParam& setupParam);
};
