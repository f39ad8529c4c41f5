/*
 * Counts how many of a chain's last item the player holds or could merge, and keeps that number in
 * the condition's saved state. StartListening counts once, and later updates of relevant items
 * trigger a full recount instead of adding or subtracting one, so the number also falls when items
 * go. The possible merges come from a recursion that carries results up from the chain's first
 * item. The description and the item to focus are drawn from the same chain.
 */
#include "game/progression/conditions/MergeChainCondition.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/board/level/GroundManager.h"
#include "game/progression/conditions/ConditionQueries.h"

#include <algorithm>

using namespace ConditionQueries;

namespace {

using Items = ObtainingAndUsageInfo::Items;

/// From its first item up to and including `lastItem`; empty if no chain leads there.
Items ChainTo(const BaseItemScript& lastItem) {
    const Ref<ObtainingAndUsageInfo>& info = lastItem.ObtainingUsage();
    // Only the first chain is used, even if several lead to the item.
    return info && !info->MergeFromChains.empty() ? info->MergeFromChains.front() : Items();
}

/// Something on the board that drops or yields `item`, or null.
BaseItemScript* FindSourceOf(const BaseItemScript& item) {
    const ObtainingAndUsageInfo& info = *item.ObtainingUsage();
    // Sources to collect from are tried before sources to harvest from.
    for (const Items* sources : {&info.CollectableFrom, &info.HarvestableFrom}) {
        for (const Ref<BaseItemScript>& source : *sources) {
            if (CountOnBoard(*source) > 0)
                return source;
        }
    }
    return nullptr;
}

} // namespace

DESCRIBE_SAVED(MergeChainState).Field("amount", &MergeChainState::amount);

DESCRIBE(MergeChainCondition)
    .Field("lastItemInChain", &MergeChainCondition::lastItemInChain, FieldFlags::Required)
    .Field("requiredAmount", &MergeChainCondition::requiredAmount)
    .Field("allowEntireChain", &MergeChainCondition::allowEntireChain)
    .Field("alsoCheckInStorage", &MergeChainCondition::alsoCheckInStorage)
    .Field("arrowTag", &MergeChainCondition::arrowTag);

int MergeChainCondition::GetMergeableCount(const BaseItemScript& lastItem, bool checkStorage, bool entireChain,
                                           int extraLevel1Items) {
    int count = CountOnBoard(lastItem);
    if (checkStorage)
        count += CountInPantry(lastItem.uniqueId);
    if (entireChain) {
        const Items chain = ChainTo(lastItem);
        // The index is that of the last item. An empty chain gives -1, for which
        // PossibleMergeCount returns 0. Only board copies of earlier items count, even with
        // checkStorage.
        count += PossibleMergeCount(chain, static_cast<int>(chain.size()) - 1, extraLevel1Items);
    }
    return count;
}

// Suppose three items make one, and the board holds 7 of the first item and 1 of the second. For
// index 2, the 7 make 2, which join the 1 to give 3, which make 1 of the third. Holding back 2
// first items leaves 5, which make 1, and 2 in all are too few, so the result is 0.
int MergeChainCondition::PossibleMergeCount(const Items& mergeChain, int index, int extraLevel1Items) {
    if (index <= 0)
        return 0;
    const int onBoard = CountOnBoard(*mergeChain.at(index - 1)) - (index == 1 ? extraLevel1Items : 0);
    const double available = onBoard + PossibleMergeCount(mergeChain, index - 1, extraLevel1Items);
    // Dividing as double and rounding down keeps a shortage negative: at three per merge, -1
    // becomes -1, where integer division would give 0.
    return Maths::FloorToInt(available / BaseItemScript::ItemsPerMerge);
}

const Ref<ObtainingAndUsageInfo>& MergeChainCondition::ObtainInfo() const {
    return lastItemInChain->ObtainingUsage();
}

void MergeChainCondition::StartListening() {
    Listen(this, GroundManager::StaticItemUpdated,
           [this](BaseItemScript& item, GroundManager::Action) { OnItemUpdated(item); });
    // Items already lying on the board are picked up by this first count, without waiting for an
    // update.
    Recount();
}

void MergeChainCondition::OnItemUpdated(const BaseItemScript& item) {
    // A level lays out and clears its items while none is current.
    if (!GameLevel::Current())
        return;
    const auto isThatKind = [&item](const Ref<BaseItemScript>& link) { return Satisfies(&item, link); };
    // Updates of earlier chain items matter only with allowEntireChain, as they cannot change the
    // count otherwise.
    if (isThatKind(lastItemInChain) || (allowEntireChain && std::ranges::any_of(ChainTo(*lastItemInChain), isThatKind)))
        Recount();
}

void MergeChainCondition::Recount() {
    SetCount(GetMergeableCount(*lastItemInChain, alsoCheckInStorage, allowEntireChain, 0));
}

void MergeChainCondition::OnDisabled() {
    // A condition that is not listening keeps its count as it is.
    if (IsListening())
        SetCount(0);
    PersistedTutorialCondition::OnDisabled();
}

std::string MergeChainCondition::DefaultDescription() const {
    std::vector<std::string> tags;
    for (const Ref<BaseItemScript>& link : ChainTo(*lastItemInChain))
        tags.push_back(TagOf(link));
    if (tags.empty())
        return "Cannot preview description.";
    return Format("Merge x{0}: ", requiredAmount) + Strings::Join(tags, arrowTag);
}

Sprite* MergeChainCondition::DefaultIcon() const {
    return IconOf(lastItemInChain);
}

BaseItemScript* MergeChainCondition::DefaultItemToFocus() const {
    const Items chain = ChainTo(*lastItemInChain);
    // The search runs from the item just before the last down to the first, so it settles on the
    // step nearest the goal: a link with enough copies to merge, or else something on the board
    // that yields that link. A chain of four tries indexes 2, 1 and 0. An empty chain skips the
    // loop and leaves the last item.
    for (int index = static_cast<int>(chain.size()) - 2; index >= 0; --index) {
        if (CountOnBoard(*chain[index]) >= BaseItemScript::ItemsPerMerge)
            return chain[index];
        if (BaseItemScript* source = FindSourceOf(*chain[index]))
            return source;
    }
    return lastItemInChain;
}
