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

    PurchasablePack* pack = nullptr;
    /// Gives the price that is shown crossed out.
    float discountPercent = 33;
    std::string discount;
    Vector3Int offerDurationHMS{};
    std::string displayName;
    std::string description;
    /// Empty hides the info button.
    std::string infoText;
    Ref<BaseItemScript> presenterItem;
    Sprite* hudIcon = nullptr;
};

/// Lists every value pack.
class ValuePackRegistry : public Asset {
public:
    static constexpr const char* ValuePackRegistryPath = "ValuePackRegistry";

    static const ValuePackRegistry& Instance();

    /// Null if it has none of that name.
    ValuePackPresentation* Find(const std::string& name) const;

    std::vector<ValuePackPresentation*> allValuePacks;
};
