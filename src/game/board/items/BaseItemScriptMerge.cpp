/*
 * Turns a group of alike items into the next item of their chain. TryToMerge gathers the group
 * around a cell and hands it to MergeItems, which sends surplus items back, destroys the rest
 * while their models fly to one point, and then creates the results or cashes the group in through
 * ConsumeOnMerge. The board changes at once, while movements and sounds follow the delays passed
 * along, so those delays must agree with each other. Items that have merged must not be used
 * afterwards.
 */
#include "game/board/items/BaseItemScript.h"

#include "core/containers/Ranges.h"
#include "engine/animation/tweens/Tween.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemSelectionUIScript.h"
#include "game/board/items/ConsumeOnMerge.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/MergeBonusManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/stats/PlayerStatsManager.h"
#include "platform/Random.h"

namespace {

constexpr const char* AnalyticsSource = "Merge";
constexpr float ApplianceGlideSeconds = 0.5f;
/// A player who has more than this many of an item is offered no bonus copy.
constexpr int MostCopiesForBonus = 2;

// The item is destroyed at once, while its detached model plays on alone. The waits add up to
// delay plus MergeSeconds, which MergeItems uses as resultDelay, so the model vanishes just as the
// result appears.
void FlyIntoMerge(BaseItemScript& item, Vector3 mergePoint, float delay) {
    SceneObject& model = item.DetachModelAndDestroy(nullptr, true);
    Tweens::Sequence(model)
        .AppendInterval(delay)
        .Append(Tweens::Move(model, mergePoint, BaseItemScript::SlideSeconds))
        .AppendInterval(BaseItemScript::MergeSeconds - BaseItemScript::SlideSeconds)
        .AppendCallback([&model] { Destroy(model); });
}

void CelebrateNextRibbonTier(Sprite* icon) {
    const auto* ribbons = AppInterface::CompendiumManager->MergeChainGroups().Find(CompendiumMergeChainGroup::Ribbons);
    if (!ribbons)
        return;

    // Shows only the first chain, in group order, whose last item is still undiscovered; when
    // there is none, nothing is shown.
    for (CompendiumMergeChain* chain : (*ribbons)->MergeChains()) {
        const BaseItemScript& last = *chain->rootBaseItem->LastItemInMergeChain();
        if (last.IsDiscovered())
            continue;
        AppInterface::UIManager->ShowCelebrationMenu(last.displayName + " Trophy Tier Unlocked!", icon, 0, 0, 0, 0, 0)
            ->ShowMergeChain(*chain);
        return;
    }
}

void AwardTrophy(BaseItemScript& trophy, Vector3 position, float delay) {
    Sprite* icon = trophy.Icon();
    // The next tier is looked up when the button is pressed, by which time GainedItem below has
    // been told of this trophy. The lambda copies the icon pointer because it outlives this call.
    AppInterface::UIManager->ShowCelebrationMenu(trophy.displayName + " Trophy Collected!", icon, 0, 0, 0, 0, 0)
        ->SetDoneButton("Continue", [icon] { CelebrateNextRibbonTier(icon); });
    AppInterface::UIManager->SpawnItemDooberToPantry(position, trophy, delay);
    // The pantry is credited here and now, without waiting for the delay given to the flying icon.
    AppInterface::StoredItemManager->AddItemID(trophy.uniqueId, 1);
    AppInterface::CompendiumManager->GainedItem(trophy.uniqueId);
}

/// The window pays the rewards.
void CelebrateAppliance(BaseItemScript& item, const ApplianceScript& appliance) {
    // Serves the log alone, so an amount changed here must also change in the window's arguments.
    Reward reward;
    reward.goldAmount = appliance.goldReward;
    reward.gemsAmount = appliance.gemReward;
    reward.energyAmount = appliance.energyReward;
    reward.LogGranted(AnalyticsSource, &item);
    AppInterface::UIManager->ShowCelebrationMenu("New Appliance!", item.Icon(), 0, appliance.energyReward,
                                                 appliance.gemReward, appliance.goldReward, appliance.expReward);
}

// Needs an item placed on a level, since it asks the item's own world for the count. The random
// draw stands last, so an item that fails an earlier test uses up no draw. With a rate of 0.25, a
// draw of 0.2 wins and 0.25 does not.
bool RollMergeBonus(const BaseItemScript& item) {
    return item.canSpawnMergeBonusItem && (!item.mergeBonusUnlockItem || item.mergeBonusUnlockItem->IsDiscovered()) &&
           item.Level()->World()->GetCountOfItem(item.uniqueId, true) <= MostCopiesForBonus &&
           Random::Value() < item.mergeBonusSpawnRate;
}

} // namespace

bool BaseItemScript::IsItemMergeable() const {
    return nextMergeItem || GetComponent<ConsumeOnMerge>();
}

// An item without a successor is its own last item. The walk has no step limit, so a chain that
// led back to itself would never end.
BaseItemScript* BaseItemScript::LastItemInMergeChain() {
    BaseItemScript* last = this;
    while (last->nextMergeItem)
        last = last->nextMergeItem;
    return last;
}

TimeSpan BaseItemScript::MergeBonusOfferDuration() const {
    return TimeSpan(mergeBonusOfferDurationHMS.x, mergeBonusOfferDurationHMS.y, mergeBonusOfferDurationHMS.z);
}

// The list need not hold this item, which is why TryToMerge puts it in front when it is missing.
std::vector<BaseItemScript*> BaseItemScript::FindTwins(Vector2Int cell) const {
    std::vector<BaseItemScript*> twins;
    Ground().GetSameNearbyObjects(cell, uniqueId, twins, true, true);
    return twins;
}

bool BaseItemScript::TryToMerge(Vector2Int gridPoint) {
    std::vector<BaseItemScript*> group = FindTwins(gridPoint);
    if (!Contains(group, this))
        group.insert(group.begin(), this);
    // Nothing has been changed up to here, so a refusal leaves the item and the drag as they were.
    if (CountOf(group) < ItemsPerMerge)
        return false;

    // From here the merge moves their models, so the end of the drag must not put them back.
    std::erase_if(willMergeItems, [&](BaseItemScript* twin) { return Contains(group, twin); });

    // A dragged item holds no cells, and may be reaching over the edge of the grid.
    if (_isBeingDragged)
        SetGridPoint(gridPoint, false);
    SetGridPoint(gridPoint, true);
    if (BaseItemSelectionUIScript* overlay = Overlay())
        overlay->SetGridToPosition(GetPosition());
    // This item is part of the group and may be destroyed by the call, so no member is touched
    // afterwards.
    MergeItems(std::move(group), 0);
    return true;
}

float BaseItemScript::MergeItems(std::vector<BaseItemScript*> itemsToMerge, float delay) {
    // A refusal returns the delay unchanged, while a merge returns it with MergeSeconds added.
    if (CountOf(itemsToMerge) < ItemsPerMerge || !itemsToMerge.front()->IsItemMergeable())
        return delay;

    // The template is fetched because the merged items are destroyed below, while the event and
    // the log at the end still need a source. The position is copied for the same reason.
    const Ref<BaseItemScript> source = ItemFactory::GetPrefabBaseItem(itemsToMerge.front()->uniqueId);
    BaseItemScript* result = source->nextMergeItem;
    const Vector3 mergePoint = itemsToMerge.front()->GetPosition();
    const float resultDelay = delay + MergeSeconds;
    // Only whole merges count. With ItemsPerMerge at 3, eight items give a count of 2, and the
    // loop below sends two back.
    const int count = CountOf(itemsToMerge) / ItemsPerMerge;

    // Surplus leaves from the back, so the front item, which fixes the merge point and may be
    // cashed in below, stays.
    while (CountOf(itemsToMerge) > count * ItemsPerMerge) {
        itemsToMerge.back()->BounceOff(mergePoint, delay, resultDelay);
        itemsToMerge.pop_back();
    }
    // Runs only where the chain ends. It must come before the fly-in, because it reads the
    // position and level of an item that the fly-in destroys.
    for (int i = 0; !result && i < count; ++i)
        itemsToMerge.front()->consumeOnMergeScript->Consume();

    SoundManager::Play(&SoundManager::Whoosh, delay);
    for (BaseItemScript* item : itemsToMerge)
        FlyIntoMerge(*item, mergePoint, delay);
    SoundManager::Play(&SoundManager::MergeSuccess, resultDelay);

    for (int i = 0; result && i < count; ++i)
        CreateMergeResult(*result, mergePoint, resultDelay);
    AppInterface::UIManager->SpawnExpDoobers(mergePoint, resultDelay,
                                             count * AppInterface::PlayerLevelManager->expPerMerge, false);

    // A group that was cashed in raises no event and logs no item, but it still pays experience
    // and counts in the statistics.
    if (result)
        ItemsMerged.Raise(*source, *result, count, mergePoint);
    PlayerStatsManager& stats = *AppInterface::PlayerStatsManager;
    stats.SetMergesMade(stats.MergesMade() + 1);
    if (result)
        CustomEvents::LogItemGained(AnalyticsSource, source, result, count, stats.MergesMade());
    return resultDelay;
}

// The item keeps its cell and only its view travels: it slides in together with the merging models
// and starts back at returnDelay, when the result appears.
void BaseItemScript::BounceOff(Vector3 mergePoint, float delay, float returnDelay) {
    Renderer()->ResetRenderQuadsPosition(true);
    ShowOverlay(false);
    Renderer()->LerpViewToPointOverTime(mergePoint, SlideSeconds, false, false, delay);
    Renderer()->LerpViewFromPointOverTime(mergePoint, SlideSeconds, false, returnDelay);
}

void BaseItemScript::CreateMergeResult(BaseItemScript& itemTemplate, Vector3 position, float delay) {
    if (itemTemplate.GetComponent<Decoration>()) {
        AwardTrophy(itemTemplate, position, delay);
        return;
    }

    GameLevel& level = *GameLevel::Current();
    const std::optional<Vector2Int> cell = level.Ground()->GetFreePositionForItemNearPosition(
        GridUtil::ToGridPoint(position), itemTemplate.gridSize, itemTemplate.placeableGroundTypes);
    const auto* appliance = itemTemplate.GetComponent<ApplianceScript>();
    // Comes before the test for a cell, so a new appliance is celebrated even when it ends up in
    // the overflow bubble.
    if (appliance)
        CelebrateAppliance(itemTemplate, *appliance);
    if (!cell) {
        level.overflowBubble->AddItemWithDoober(::ItemData::Create(itemTemplate.uniqueId), position, delay);
        return;
    }

    BaseItemScript* item = level.World()->AddItem(itemTemplate.uniqueId, cell);
    if (!item)
        return;
    if (appliance)
        CameraManager::instance->MoveCameraToLocation(GridUtil::ToCenter(*cell), ApplianceGlideSeconds);
    // The item already stands in its cell; only its view waits for the delay and slides over from
    // the merge point.
    item->Renderer()->LerpViewFromPointOverTime(position, SlideSeconds, false, delay, true);
    if (RollMergeBonus(*item))
        level.MergeBonusManager()->SpawnMergeBonusItem(*item);
}
