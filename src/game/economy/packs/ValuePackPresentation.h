#pragma once

#include "core/maths/Vectors.h"
#include "core/object/Ref.h"
#include "core/time/TimeSpan.h"
#include "engine/content/Asset.h"

#include <vector>

class BaseItemScript;
class PurchasablePack;
class Sprite;

/// A pack as it is offered for a limited time. Saves know it by its name.
class ValuePackPresentation : public Asset {
public:
    TimeSpan OfferDuration() const { return {offerDurationHMS.x, offerDurationHMS.y, offerDurationHMS.z}; }

    /// The pack sold, with its price and contents.
    PurchasablePack* pack = nullptr;
    /// Gives the price that is shown crossed out.
    float discountPercent = 33;
    /// The discount as the player reads it, such as "50% OFF".
    std::string discount;
    /// How long the offer runs: hours, minutes and seconds.
    Vector3Int offerDurationHMS{};
    /// The offer's title in its window.
    std::string displayName;
    /// The line under the title.
    std::string description;
    /// Empty hides the info button.
    std::string infoText;
    /// The item shown in 3D in the offer's window.
    Ref<BaseItemScript> presenterItem;
    /// The icon of the offer's HUD button.
    Sprite* hudIcon = nullptr;
};

/// Lists every value pack.
class ValuePackRegistry : public Asset {
public:
    static constexpr const char* ValuePackRegistryPath = "ValuePackRegistry";

    static const ValuePackRegistry& Instance();

    /// Null if it has none of that name.
    ValuePackPresentation* Find(const std::string& name) const;

    /// Every value pack that offers and saves may name.
    std::vector<ValuePackPresentation*> allValuePacks;
};
