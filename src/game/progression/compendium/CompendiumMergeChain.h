#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;

/// One merge chain of the compendium. Its object's name is the chain's title.
class CompendiumMergeChain : public Component {
public:
    /// The root and everything that it merges into, in order.
    std::vector<BaseItemScript*> Items() const;
    int DiscoveredCount() const;
    bool HasClaimableItem() const;

    /// The first item of the chain that it shows.
    Ref<BaseItemScript> rootBaseItem;
};

/// The chains below it make one tab of the compendium, known by its object's name.
class CompendiumMergeChainGroup : public Component {
public:
    static constexpr const char* Ribbons = "Ribbons";

    std::vector<CompendiumMergeChain*> MergeChains() const { return GetComponentsInChildren<CompendiumMergeChain>(); }
};
