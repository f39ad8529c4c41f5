#pragma once

#include "game/progression/conditions/PersistedTutorialCondition.h"

class ObtainingAndUsageInfo;

struct MergeChainState {
    int amount = 0;
};

/// Have enough of a chain's last item, or of the items to merge it from.
class MergeChainCondition : public PersistedTutorialCondition<MergeChainState> {
public:
    /// How many of `lastItem` the player has and, with `entireChain`, could merge from what is on the board while
    /// holding back `extraLevel1Items` of the chain's first item.
    static int GetMergeableCount(const BaseItemScript& lastItem, bool checkStorage, bool entireChain,
                                 int extraLevel1Items);
    /// How many of the item at `index` the items before it would make. Negative if too many are held back.
    static int PossibleMergeCount(const std::vector<Ref<BaseItemScript>>& mergeChain, int index, int extraLevel1Items);

    const Ref<ObtainingAndUsageInfo>& ObtainInfo() const;
    // Met or not, like a plain condition, whatever its count says.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    int Progress() override { return TutorialCondition::Progress(); }

    /// The item to have.
    Ref<BaseItemScript> lastItemInChain;
    /// How many of it.
    int requiredAmount = 1;
    /// The earlier items of its chain count for as many as they would merge into.
    bool allowEntireChain = false;
    /// The pantry counts as well as the board.
    bool alsoCheckInStorage = true;
    /// What stands between the items of the chain in its description.
    std::string arrowTag = R"(<sprite="MiscIconsAtlas" name="Arrow" color=#AAAAAA>)";

protected:
    int& Counter() const override { return InternalState().amount; }
    void StartListening() override;
    bool IsMet() const override { return Counter() >= requiredAmount; }
    std::string DefaultDescription() const override;
    Sprite* DefaultIcon() const override;
    BaseItemScript* DefaultItemToFocus() const override;

    void OnDisabled() override;

private:
    void OnItemUpdated(const BaseItemScript& item);
    void Recount();
};
