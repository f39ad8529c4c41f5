/*
 * Lays out merge chains as rows of item slots and arrows, and fills a group's page with one such
 * row per chain. Populate calls a hook after making each slot and arrow, which is where the
 * celebration variant sets its sizes. A click travels from the slot through UnlockedItemClicked to
 * the group view, which hands the item to the compendium menu above it in the hierarchy.
 */
#include "game/menus/lists/MergeChainViews.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/compendium/CompendiumMenu.h"

namespace {

constexpr Vector2 CelebrationSlotSize{160, 160};
constexpr Vector2 CelebrationArrowSize{40, 160};

// Reuses a LayoutElement that the prefab already has and adds one only when there is none, then
// marks the layout dirty so that the new sizes are taken up.
void PreferSize(SceneObject& object, Vector2 size) {
    auto* existing = object.GetComponent<LayoutElement>();
    LayoutElement& element = existing ? *existing : object.AddComponent<LayoutElement>();
    element.preferredWidth = size.x;
    element.preferredHeight = size.y;
    element.Transform().MarkLayoutDirty();
}

} // namespace

DESCRIBE(MergeChainView)
    .Field("itemViewPrefab", &MergeChainView::itemViewPrefab, FieldFlags::Required)
    .Field("lastItemViewPrefab", &MergeChainView::lastItemViewPrefab)
    .Field("arrowPrefab", &MergeChainView::arrowPrefab, FieldFlags::Required)
    .Field("itemViewParent", &MergeChainView::itemViewParent, FieldFlags::Required)
    .Field("titleText", &MergeChainView::titleText)
    .Field("progressText", &MergeChainView::progressText);

DESCRIBE(MergeChainViewCelebration);

DESCRIBE(MergeChainGroupView)
    .Field("groupName", &MergeChainGroupView::groupName)
    .Field("mergeChainViewPrefab", &MergeChainGroupView::mergeChainViewPrefab, FieldFlags::Required)
    .Field("mergeChainViewParent", &MergeChainGroupView::mergeChainViewParent, FieldFlags::Required);

// Slots and arrows are added after whatever itemViewParent already holds; nothing is cleared
// first.
void MergeChainView::Populate(CompendiumMergeChain& mergeChain) {
    _mergeChain = mergeChain;
    const std::vector<BaseItemScript*> items = mergeChain.Items();
    for (BaseItemScript* item : items) {
        // Items A, B and C give slot, arrow, slot, arrow, slot: the last item gets no arrow after
        // it. An empty chain never enters the loop, so back() is not reached.
        const bool isLast = item == items.back();
        CraftingItemView* slot =
            Instantiate(isLast && lastItemViewPrefab ? lastItemViewPrefab : itemViewPrefab, itemViewParent);
        slot->Populate(item, 1);
        slot->Clicked.Subscribe(this, &MergeChainView::ItemView_Clicked);
        OnSlotAdded(slot->Owner());
        if (!isLast)
            OnArrowAdded(*Instantiate(arrowPrefab, itemViewParent));
    }
    if (titleText)
        titleText->SetText(mergeChain.Owner().Name());
    if (progressText)
        progressText->SetText(Format("{0} / {1}", mergeChain.DiscoveredCount(), items.size()));
}

void MergeChainView::ItemView_Clicked(BaseItemScript* item) {
    // The event carries a reference, so a click without an item has to stop here.
    if (item)
        UnlockedItemClicked.Raise(*item);
}

void MergeChainViewCelebration::OnSlotAdded(SceneObject& slot) {
    PreferSize(slot, CelebrationSlotSize);
}

void MergeChainViewCelebration::OnArrowAdded(SceneObject& arrow) {
    PreferSize(arrow, CelebrationArrowSize);
}

void MergeChainGroupView::Initialize() {
    // The flag is set and its old value tested in one step, so an explicit call followed by
    // OnStart does not make the rows twice.
    if (std::exchange(_initialized, true))
        return;
    for (CompendiumMergeChain* chain :
         AppInterface::CompendiumManager->MergeChainGroups().At(groupName)->MergeChains()) {
        MergeChainView* view = Instantiate(mergeChainViewPrefab, mergeChainViewParent);
        view->Populate(*chain);
        view->UnlockedItemClicked.Subscribe(this, &MergeChainGroupView::OpenItemPage);
    }
}

void MergeChainGroupView::OpenItemPage(BaseItemScript& item) {
    // The menu is looked up at the time of the click; with none above this view the click does
    // nothing.
    if (auto* menu = GetComponentInParent<CompendiumMenu>())
        menu->RenderItem(item);
}
