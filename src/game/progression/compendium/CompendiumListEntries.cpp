/*
 * Fills the lines of the plain lists, one kind for a chain and one for an item, from the discovery
 * state. An item line also handles its own click: it tries to claim first, then pays the dust and
 * draws itself again, and otherwise hands a discovered item on through an event.
 */
#include "game/progression/compendium/CompendiumListEntries.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/compendium/UnlockableItemView.h"

namespace {

constexpr const char* UnknownName = "???";

} // namespace

DESCRIBE(CategoryCompendiumScript)
    .Field("Name", &CategoryCompendiumScript::Name)
    .Field("Badge", &CategoryCompendiumScript::Badge)
    .Method("OnClick", &CategoryCompendiumScript::OnClick);

DESCRIBE(ItemCompendiumScript)
    .Field("Name", &ItemCompendiumScript::Name)
    .Field("Image", &ItemCompendiumScript::Image)
    .Field("Badge", &ItemCompendiumScript::Badge)
    .Method("OnClick", &ItemCompendiumScript::OnClick);

void CategoryCompendiumScript::Initialize(const CompendiumMergeChain& chain) {
    Name->SetText(chain.DiscoveredCount() > 0 ? chain.Owner().Name() : UnknownName);
    Badge->SetActive(chain.HasClaimableItem());
}

void ItemCompendiumScript::Initialize(BaseItemScript& item) {
    // Kept for `OnClick`, which uses it unchecked, so this method has to run before the first
    // click.
    _baseItem = item;
    const bool isClaimable = AppInterface::CompendiumManager->IsItemRewardClaimable(item.uniqueId);
    // An item can be discovered and still hidden: its name and icon appear only with the claim.
    const bool isRevealed = item.IsDiscovered() && !isClaimable;
    Name->SetText(isRevealed ? item.displayName : UnknownName);
    Image->sprite = isRevealed ? item.Renderer()->iconSprite : item.Renderer()->iconLockedSprite;
    Badge->SetActive(isClaimable);
}

void ItemCompendiumScript::OnClick() {
    // A click that claims does not also raise `ItemClicked`; that takes another click.
    if (UnlockableItemView::TryToClaim(*_baseItem, Owner().Position())) {
        AppInterface::CurrencyManager->AddDust(_baseItem->dustGainedOnDiscovery);
        Initialize(*_baseItem);
    } else if (_baseItem->IsDiscovered()) {
        ItemClicked.Raise(*_baseItem);
    }
}
