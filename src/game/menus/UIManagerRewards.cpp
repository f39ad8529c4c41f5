// Floating labels, and the icons that carry rewards to the HUD.

#include "game/menus/UIManager.h"

#include "core/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyReadout.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/menus/rewards/DooberFlights.h"
#include "game/menus/rewards/FadingPopup.h"
#include "game/menus/rewards/ScrollingLabelPanel.h"
#include "game/menus/widgets/NumberReadoutScript.h"
#include "game/progression/level/PlayerExpReadout.h"
#include "game/progression/level/PlayerLevelManager.h"

/// How one currency flies.
struct UIManager::RewardStyle {
    // A pattern whose `{0}` becomes the whole amount, not the share of one icon.
    const char* label;
    /// What one icon can be worth, largest first.
    std::span<const int> tiers;
    SceneObject* target;
    Sprite* image;
    // Called with an icon's tier when it lands. Null means that landing pays nothing. A plain
    // function pointer is enough, as the lambdas passed in capture nothing.
    void (*credit)(int amount) = nullptr;
    // The size of an icon of the lowest tier; higher tiers grow from it.
    float baseScale = 1;
    // Null keeps the style that the label's template already has.
    TextStyle* labelMaterial = nullptr;
};

namespace {

// Each tier list must fall in value and end in 1, since `SpawnTieredDoobers` takes the largest
// share that fits and needs 1 to use up the rest. 16 experience flies as 7, 7, 1, 1.
constexpr int ExpTiers[] = {7, 1};
// Also used for gems and event points.
constexpr int CoinTiers[] = {875, 425, 185, 95, 12, 1};
constexpr int EnergyTiers[] = {30, 15, 5, 1};

// Applied once for each tier below the icon's own. A coin icon worth 875 has five below it: 1.1 x
// 1.4^5, about 5.9.
constexpr float ScalePerTier = 1.4f;
constexpr float MoneyScale = 1.1f;
constexpr float ItemScale = 4;
// Icons leave almost together and land one by one.
constexpr float DelayPerIcon = 0.01f;
// Added on top of the later start. The tenth icon starts 0.09 seconds after the first and hovers
// 0.54 seconds longer.
constexpr float HoverPerIcon = 0.06f;
constexpr float LabelRise = 60;
/// Labels asked for within this many pixels of each other come from one place.
constexpr float LabelSameSpot = 4;

// The storage is found by this registered name, and icons fly to it as a place in the world, not
// on the interface.
constexpr const char* StorageTargetName = "StorageDooberTarget";

/// Null without a HUD, and then the icons land at once.
template <class T>
SceneObject* HudPart(const GameOverlayHudMenu* hud, Ref<T> GameOverlayHudMenu::*part) {
    return hud && hud->*part ? &(hud->*part)->Owner() : nullptr;
}

// Looked up on each call and not kept, so the answer follows whichever object bears the name at
// that moment.
SceneObject* FindStorageTarget() {
    SceneObject* target = nullptr;
    return ObjectUniqueName::TryGetObject(StorageTargetName, target) ? target : nullptr;
}

} // namespace

// Labels

void UIManager::SpawnScrollingLabelInWorld(const std::string& text, Vector3 position, bool posIsScreenSpace,
                                           float delay, TextStyle* material) {
    // Taken now and not after the delay, so that a window opened in between covers the label
    // instead of lying under it.
    const Ref<IMenu> grantedOver = ForemostWindow();
    if (delay <= 0)
        return ShowRisingLabel(text, posIsScreenSpace ? position : DooberFlights::OnScreen(position), material,
                               grantedOver);
    // A world position is turned into a screen position only when the label appears, so it fits
    // the view at that moment. The captures are copies, since the caller's text may be gone by
    // then.
    CallAfter(delay, [=, this] {
        ShowRisingLabel(text, posIsScreenSpace ? position : DooberFlights::OnScreen(position), material, grantedOver);
    });
}

void UIManager::ShowRisingLabel(const std::string& text, Vector3 spot, TextStyle* material,
                                const Ref<IMenu>& grantedOver) {
    ScrollingLabelPanel& panel = *Instantiate(ScrollingLabelPanelSmallPrefab, Owner());
    // Moves the panel to its final parent before it is measured and positioned.
    PlaceAmongWindows(panel.Owner(), grantedOver);

    // Labels asked for at one spot while the earlier ones still rise, as the parts of one reward are, stand in a
    // column under the first instead of on top of each other.
    std::erase_if(_risingLabels,
                  [](const RisingLabel& label) { return !label.panel || label.panel->Owner().IsDoomed(); });
    // Compares the spots asked for, not where the labels are now, because those have already
    // risen. Depth is ignored.
    const auto sameSpot = [&](const RisingLabel& label) {
        return glm::distance(Vector2(label.spot), Vector2(spot)) < LabelSameSpot;
    };
    // The new label is not in the list yet, so the first at a spot counts 0 and stays there. With
    // two still rising and a row height of 50, the third starts 100 lower.
    const auto below = static_cast<float>(std::ranges::count_if(_risingLabels, sameSpot));
    const float rowHeight = RectTransform::Of(panel.Owner()).ScreenRect().height;
    panel.Owner().SetPosition(spot - Vector3(0, below * rowHeight, 0));
    // Stores the spot as asked for, without the row offset, so that the next label of the same
    // reward still matches it.
    _risingLabels.push_back({&panel, grantedOver, spot});

    panel.label->SetText(text);
    if (material)
        panel.label->SetStyle(material);
    panel.ScrollDistance = LabelRise;
    panel.PlayScrollingAnimation();
}

void UIManager::PlaceAmongWindows(SceneObject& flyer, const Ref<IMenu>& grantedOver) const {
    if (!menuStack)
        return;
    // Keeps the world position, so the flyer does not jump on the screen when its parent changes.
    flyer.SetParent(menuStack.Get(), SceneObject::Keep::World);
    // What a closed window granted draws over what lies beneath it: the board, under any window still open.
    const IMenu* under = grantedOver && grantedOver->MenuManager() ? grantedOver.Get() : _hud.Get();
    // With the window at index 3 the flyer goes to 4, over that window and under those above it.
    // An index only has meaning among children of one parent, so an anchor that is not directly in
    // `menuStack` is not used.
    if (under && under->MenuObject().Parent() == menuStack.Get())
        flyer.SetSiblingIndex(under->MenuObject().SiblingIndex() + 1);
}

// Called every frame by `OnUpdate`. Returning true drops a label from the list, either because it
// is finished or because it has just been lowered.
void UIManager::LowerLabelsOfClosedWindows() {
    std::erase_if(_risingLabels, [this](const RisingLabel& label) {
        if (!label.panel || label.panel->Owner().IsDoomed())
            return true;
        // Both a label granted over no window and one whose window has been destroyed have a null
        // `grantedOver`. `WasSet` tells them apart: the first is left where it is, the second must
        // be lowered.
        if (!label.grantedOver.WasSet() || (label.grantedOver && label.grantedOver->MenuManager()))
            return false;
        // It goes on rising over what lay beneath that window: the board, under any window still open.
        PlaceAmongWindows(label.panel->Owner(), nullptr);
        // Dropped so that it is lowered only once. From here on it no longer counts towards the
        // column of labels at its spot.
        return true;
    });
}

void UIManager::SpawnFadingAlertLabel(const std::string& text, Sprite* icon, Action buttonAction, float delay) {
    if (delay > 0) {
        // Calls itself without a delay, so the second pass goes straight on to make the label.
        CallAfter(delay, [=, this] { SpawnFadingAlertLabel(text, icon, buttonAction); });
        return;
    }

    ScrollingLabelPanel& panel = *Instantiate(ScrollingLabelPanelPrefab, Owner());
    panel.Populate(text, icon, std::move(buttonAction));
    // No distance to scroll: an alert stays in its place, where `IsFadingAlertWithin` can test for
    // it.
    panel.ScrollDistance = 0;
    panel.PlayScrollingAnimation();
    // Alerts that are gone leave null entries, which are cleared here so that the list does not
    // keep growing.
    std::erase(_fadingAlerts, nullptr);
    _fadingAlerts.emplace_back(&panel);
}

bool UIManager::IsFadingAlertWithin(const Rect& screenRect) {
    // Clears the null entries first, since the test below dereferences each one. This is why the
    // method is not const.
    std::erase(_fadingAlerts, nullptr);
    return std::ranges::any_of(_fadingAlerts, [&](const Ref<ScrollingLabelPanel>& alert) {
        // An alert about to be destroyed still has a valid reference but no longer counts as
        // covering the screen.
        return !alert->Owner().IsDoomed() && RectTransform::Of(alert->Owner()).ScreenRect().Overlaps(screenRect);
    });
}

void UIManager::SpawnRareRewardLabel(Vector3 position, float delay, bool fromUI) {
    // `fromUI` is passed on as `posIsScreenSpace`, since a position taken from the interface is
    // already on the screen.
    SpawnScrollingLabelInWorld("Rare Bonus!", position, fromUI, delay, rareRewardTextMaterial);
}

// Currencies

float UIManager::SpawnExpDoobers(Vector3 position, float delay, int numExp, bool fromUI) {
    // Runs once for each icon with that icon's share, so the calls add up to `numExp` when all
    // have landed.
    const auto credit = [](int amount) { AppInterface::PlayerLevelManager->GainExp(amount); };
    SceneObject* target = HudPart(_hud, &GameOverlayHudMenu::PlayerExpReadout);
    return SpawnTieredDoobers(position, delay, numExp, fromUI, {"+{0} XP", ExpTiers, target, expIcon, credit});
}

float UIManager::SpawnCoinDoobers(Vector3 position, float delay, int numCoins, bool fromUI) {
    const auto credit = [](int amount) { AppInterface::CurrencyManager->AddGold(amount); };
    SceneObject* target = HudPart(_hud, &GameOverlayHudMenu::GoldInfo);
    return SpawnTieredDoobers(position, delay, numCoins, fromUI,
                              {"+{0} Coins", CoinTiers, target, coinIcon, credit, MoneyScale});
}

float UIManager::SpawnGemDoobers(Vector3 position, float delay, int numGems, bool fromUI) {
    const auto credit = [](int amount) { AppInterface::CurrencyManager->AddGems(amount); };
    SceneObject* target = HudPart(_hud, &GameOverlayHudMenu::GemsInfo);
    // Gems borrow the coin tiers: 200 of them fly as 185, 12, 1, 1, 1.
    return SpawnTieredDoobers(position, delay, numGems, fromUI,
                              {"+{0} Gems", CoinTiers, target, gemIcon, credit, MoneyScale});
}

float UIManager::SpawnEnergyDoobers(Vector3 position, float delay, int energyAmt, bool fromUI) {
    const auto credit = [](int amount) { AppInterface::EnergyManager->AddEnergy(amount); };
    SceneObject* target = HudPart(_hud, &GameOverlayHudMenu::EnergyReadout);
    return SpawnTieredDoobers(position, delay, energyAmt, fromUI,
                              {"+{0} Energy", EnergyTiers, target, energyIcon, credit});
}

float UIManager::SpawnEventPointDoobers(Vector3 position, float delay, int pointAmt, bool fromUI) {
    // `credit` is left out and so stays null, which makes these icons for show only. The label
    // draws its symbol through an inline sprite tag.
    const RewardStyle style{.label = R"(+{0} <sprite="MiscIconsAtlas" name="EventPoint">)",
                            .tiers = CoinTiers,
                            .target = _hud ? _hud->eventButton.Get() : nullptr,
                            .image = eventPointIcon,
                            .labelMaterial = eventPointTextMaterial};
    return SpawnTieredDoobers(position, delay, pointAmt, fromUI, style);
}

// Shows one label for the whole amount, then splits it greedily into icons. 200 coins with no
// delay give "+200 Coins" and five icons that start 0.01 seconds apart, and the call returns 0.05.
// An amount of 0 launches no icon and returns `delay` unchanged.
float UIManager::SpawnTieredDoobers(Vector3 position, float delay, int amount, bool fromUI, const RewardStyle& style) {
    SpawnScrollingLabelInWorld(Format(style.label, amount), position, fromUI, delay, style.labelMaterial);

    float extraHoverDelay = 0;
    std::size_t tiersBelow = style.tiers.size();
    for (const int tier : style.tiers) {
        // The count drops before it is used: of the six coin tiers 875 gets exponent 5 and 1 gets
        // exponent 0, the plain `baseScale`.
        const float scale = style.baseScale * std::pow(ScalePerTier, static_cast<float>(--tiersBelow));
        // Binds this tier's value, so each icon carries its own share. A null `credit` becomes an
        // empty action, because a bound null pointer would look callable and crash when run.
        const Action credit = style.credit ? Action(std::bind_front(style.credit, tier)) : Action();
        for (; amount >= tier; amount -= tier) {
            SpawnDoober(position, style.target, delay, scale, credit, style.image, fromUI, true, extraHoverDelay);
            delay += DelayPerIcon;
            extraHoverDelay += HoverPerIcon;
        }
    }
    // The start time after the last icon's, for chaining the next effect. Hovering and flight are
    // not included.
    return delay;
}

// Single icons

float UIManager::SpawnDoober(Vector3 position, SceneObject* target, float delay, float scale, Action action,
                             Sprite* image, bool fromUI, bool toUI, float extraHoverDelay) {
    // Every icon is launched here, which is how `LandAllDoobers` and `AreDoobersUnderway` cover
    // them all. The returned delay is the one passed in, without the flight.
    _flights->Launch({position, target, delay, scale, std::move(action), image, fromUI, toUI, extraHoverDelay});
    return delay;
}

float UIManager::SpawnItemDooberToPantry(Vector3 position, BaseItemScript& item, float delay, Action action,
                                         bool fromUI) {
    // Items that have a storage limit fly to the HUD's storage popup, the others to the storage
    // object in the world. The popup is opened first, so that it is there to receive the icon.
    if (StoredItemManager::LimitOf(&item)) {
        if (_hud)
            _hud->storagePopup->Show();
        SceneObject* popup = HudPart(_hud, &GameOverlayHudMenu::storagePopup);
        return SpawnDoober(position, popup, delay, ItemScale, std::move(action), item.Icon(), fromUI, true);
    }
    SceneObject* storage = FindStorageTarget();
    // Without a storage object no icon starts, `action` does not run and the result is 0.
    return storage ? SpawnDoober(position, storage, delay, ItemScale, std::move(action), item.Icon(), fromUI, false)
                   : 0;
}

float UIManager::SpawnItemDooberFromPantry(SceneObject* target, BaseItemScript& item, float delay, Action action,
                                           bool toUI) {
    if (StoredItemManager::LimitOf(&item)) {
        // The popup is part of the interface, so this flight starts from a screen position and
        // passes true for `fromUI`; the flight from the storage object below passes false.
        const Vector3 popup = _hud ? _hud->storagePopup->Owner().Position() : Vector3();
        return SpawnDoober(popup, target, delay, ItemScale, std::move(action), item.Icon(), true, toUI);
    }
    const SceneObject* storage = FindStorageTarget();
    return storage
               ? SpawnDoober(storage->Position(), target, delay, ItemScale, std::move(action), item.Icon(), false, toUI)
               : 0;
}

void UIManager::DeliverFromPantry(SceneObject& target, BaseItemScript& item, int count, float interval,
                                  Action onLanded) {
    // With no icon to fly, nothing would ever land and `onLanded` would never run, so a caller
    // waiting for it would be stuck. It is called here instead.
    if (count <= 0 || (!StoredItemManager::LimitOf(&item) && !FindStorageTarget()))
        return onLanded();
    // Three icons at an interval of 0.2 start after 0, 0.2 and 0.4 seconds, and only the third
    // carries `onLanded`.
    for (int i = 0; i < count; ++i)
        SpawnItemDooberFromPantry(&target, item, static_cast<float>(i) * interval,
                                  i == count - 1 ? onLanded : Action());
}

void UIManager::LandAllDoobers() {
    // One reward brings on the next: experience gains a level, the level opens a celebration, and that pays.
    constexpr int Rounds = 3;
    // The fixed number of rounds gives each link of that chain its turn, and ends the loop even if
    // rewards keep bringing on more.
    for (int round = 0; round < Rounds; ++round) {
        // Raised before the landing, so that icons launched by the listeners land in the same
        // round.
        LandingAllDoobers.Raise();
        _flights->LandAll();
    }
}

bool UIManager::AreDoobersUnderway() const {
    // Before `Initialize` there are no flights, and the answer is simply false.
    return _flights && _flights->AnyUnderway();
}
