/*
 * Builds the row of ribbon slots once, then fits the progress bar to it frame by frame. Initialize
 * walks the ribbon chains in order and notes the ribbons that the bar depends on. OnUpdate turns
 * their positions into fractions through FractionAt, which needs the slot widths that Initialize
 * measured.
 */
#include "game/progression/compendium/CompendiumRibbonsPage.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/progression/compendium/CompendiumManager.h"

DESCRIBE(CompendiumRibbonsPage)
    .Field("itemViewsParent", &CompendiumRibbonsPage::itemViewsParent)
    .Field("normalRibbonView", &CompendiumRibbonsPage::normalRibbonView)
    .Field("bigRibbonView", &CompendiumRibbonsPage::bigRibbonView)
    .Field("progressFill", &CompendiumRibbonsPage::progressFill)
    .Field("progressDividerParent", &CompendiumRibbonsPage::progressDividerParent)
    .Field("progressDividerPrefab", &CompendiumRibbonsPage::progressDividerPrefab);

void CompendiumRibbonsPage::Initialize() {
    if (std::exchange(_initialized, true))
        return;
    _smallWidth = normalRibbonView->RequireComponent<RectTransform>().SizeDelta().x;
    _bigWidth = bigRibbonView->RequireComponent<RectTransform>().SizeDelta().x;
    TransformUtil::DestroyChildrenImmediate(itemViewsParent->Owner());
    TransformUtil::DestroyChildren(progressDividerParent->Owner());

    const auto& groups = AppInterface::CompendiumManager->MergeChainGroups();
    const std::vector<CompendiumMergeChain*> chains = groups.At(CompendiumMergeChainGroup::Ribbons)->MergeChains();
    for (const CompendiumMergeChain* chain : chains) {
        for (BaseItemScript* item : chain->Items()) {
            SceneObject& ribbon = AddRibbon(*item);
            // An item with no next one ends its chain. The last chain gets no mark, because it
            // ends where the bar does.
            if (!item->nextMergeItem && chain != chains.back())
                AddDivider(ribbon);
        }
    }
}

SceneObject& CompendiumRibbonsPage::AddRibbon(BaseItemScript& item) {
    CraftingItemView* view =
        Instantiate(item.nextMergeItem ? normalRibbonView : bigRibbonView, itemViewsParent->Owner());
    view->Populate(&item, 1);
    // Each discovered ribbon overwrites the one before, so the furthest along the row wins even if
    // some before it are undiscovered.
    if (item.IsDiscovered())
        _lastUnlockedItem = view->Owner();
    return view->Owner();
}

void CompendiumRibbonsPage::AddDivider(SceneObject& chainEnd) {
    SceneObject* mark = Instantiate(progressDividerPrefab, progressDividerParent->Owner());
    mark->RequireComponent<Image>().SetEnabled(true);
    _dividerItems.push_back({chainEnd, RectTransform::Of(*mark)});
}

float CompendiumRibbonsPage::FractionAt(const SceneObject& ribbon) const {
    const Rect row = itemViewsParent->LocalRect();
    // The span runs between the middles of the first and last slots. With a row of 500 and widths
    // of 100 and 140 it is 380, and a ribbon 240 from the left edge gives (240 - 50) / 380 = 0.5.
    const float span = row.width - (_smallWidth + _bigWidth) / 2;
    return span > 0 ? (ribbon.LocalPosition().x - row.x - _smallWidth / 2) / span : 0;
}

// Positions are read again each frame, so the fill and the marks follow the row when its layout
// moves.
void CompendiumRibbonsPage::OnUpdate() {
    progressFill->fillAmount = _lastUnlockedItem ? FractionAt(*_lastUnlockedItem) : 0;
    for (const auto& [chainEnd, mark] : _dividerItems)
        mark->SetAnchoredPosition({FractionAt(*chainEnd) * progressDividerParent->Width(), mark->AnchoredPosition().y});
}
