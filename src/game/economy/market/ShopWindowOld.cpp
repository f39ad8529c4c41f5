/*
 * Sells board items for gold. When created, the window collects the item templates that have a
 * positive gold price, and each time it is shown it discards its old cards and builds new ones
 * from that list. A card handles its own purchase: it checks for room and gold, places the item on
 * the board, and takes the gold only once the placement has succeeded.
 */
#include "game/economy/market/ShopWindowOld.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(ShopItemUIOld)
    .Field("nameLabel", &ShopItemUIOld::nameLabel, FieldFlags::Required)
    .Field("icon", &ShopItemUIOld::icon, FieldFlags::Required)
    .Field("costLabel", &ShopItemUIOld::costLabel, FieldFlags::Required)
    .Field("descriptionLabel", &ShopItemUIOld::descriptionLabel, FieldFlags::Required)
    .Method("PurchaseItem", &ShopItemUIOld::PurchaseItem);

DESCRIBE(ShopWindowOld)
    .Field("shopItemPrefab", &ShopWindowOld::shopItemPrefab, FieldFlags::Required)
    .Field("shopGridLayout", &ShopWindowOld::shopGridLayout, FieldFlags::Required)
    .Field("shopItems", &ShopWindowOld::shopItems);

DESCRIBE(OpenOldShop)
    .Field("window", &OpenOldShop::window, FieldFlags::Required)
    .Method("Activate", &OpenOldShop::Activate);

namespace {

constexpr const char* AnalyticsSource = "ShopItemUIOld";
constexpr float FlightSeconds = 0.75f;
constexpr float CameraSeconds = 0.25f;

} // namespace

void ShopItemUIOld::UpdateWithItem(BaseItemScript& item) {
    _baseItem = item;
    // The gold check, the charge and the label all use this copy, so the player pays the price
    // printed on the card until the next call here.
    _currentCoinCost = item.goldCost;
    nameLabel->SetText(item.Owner().Name());
    icon->sprite = item.Renderer()->iconSprite;
    costLabel->SetText(ToText(_currentCoinCost));
    descriptionLabel->SetText(item.itemDescription);
}

// Room is tested before gold, so a full board gives the space message even when gold is short too.
// With a free cell and a price of 100, 99 gold opens the money window, while exactly 100 goes on
// to `Deliver`.
void ShopItemUIOld::PurchaseItem() {
    const bool hasFreeCell = GameLevel::Current()->Ground()->GetNumFreeSpaces() > 0;
    if (hasFreeCell && AppInterface::CurrencyManager->GoldAmount() < _currentCoinCost)
        AppInterface::UIManager->ShowNotEnoughMoneyWindow();
    else if (hasFreeCell && Deliver())
        Charge();
    else
        AppInterface::UIManager->SpawnFadingAlertLabel("Not enough space!");
    UpdateWithItem(*_baseItem);
}

// A free cell does not settle that this item can be placed, so a null from `AddItem` is handled
// here. It returns before any sound, effect or camera move, and the caller then skips `Charge`.
bool ShopItemUIOld::Deliver() const {
    BaseItemScript* item = GameLevel::Current()->World()->AddItem(_baseItem->uniqueId);
    if (!item)
        return false;

    // The card's position is taken as a screen point and turned into a world point, so the item
    // appears to fly from the card to its place on the board.
    const Ref<Camera> camera = Camera::Main();
    item->Renderer()->LerpViewFromPointOverTime(camera->ScreenToWorldPoint(Owner().Position()), FlightSeconds);
    SoundManager::Play(&SoundManager::ItemSpawnSound);
    if (SceneObject* effect = Instantiate(AppInterface::UIManager->buyVFXObject))
        effect->SetPosition(item->Owner().Position());
    CameraManager::instance->MoveCameraToObject(*item, CameraSeconds);
    return true;
}

// Must run only after `Deliver` has returned true, as nothing here gives the gold back. A price of
// 100 is added as -100.
void ShopItemUIOld::Charge() const {
    AppInterface::CurrencyManager->AddGold(-_currentCoinCost);
    CustomEvents::LogCurrencySpent(AnalyticsSource, _baseItem.Get(), "gold", _currentCoinCost);
    CustomEvents::LogItemGained(AnalyticsSource, nullptr, _baseItem.Get(), 1);
}

void ShopWindowOld::OnCreated() {
    DefaultMenu::OnCreated();
    for (const SceneObject* prefab : ItemFactory::AllItemPrefabs()) {
        // Items priced at 0 are left out. The others are appended, so entries already set through
        // the `shopItems` field stay in front.
        if (BaseItemScript& item = prefab->RequireComponent<BaseItemScript>(); item.goldCost > 0)
            shopItems.emplace_back(item);
    }
}

void ShopWindowOld::SetMenuToBeVisible(bool visible) {
    if (visible)
        UpdateShopUI();
    // The cards are rebuilt before the base class shows the menu. Hiding leaves them in place
    // until the next showing.
    DefaultMenu::SetMenuToBeVisible(visible);
}

void ShopWindowOld::UpdateShopUI() {
    // Without this, each showing would add another full set of cards below the last.
    ClearGrid();
    for (const Ref<BaseItemScript>& item : shopItems) {
        ShopItemUIOld& card = *Instantiate(shopItemPrefab, shopGridLayout);
        card.Owner().SetName(item->Owner().Name());
        card.UpdateWithItem(*item);
    }
}

void ShopWindowOld::ClearGrid() {
    TransformUtil::DestroyChildren(*shopGridLayout);
}

void OpenOldShop::Activate() {
    AppInterface::UIManager->CreateAndAddMenu(window);
}
