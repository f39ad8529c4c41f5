/*
 * Shows one level on the travel map and passes its presses on together with the level. When it is
 * bound, it searches the queued notifications for those that wait at that level, ranks them by
 * kind and shows a single bubble for the most pressing. The rank comes from the order of an enum,
 * so that order decides which bubble wins.
 */
#include "game/kitchen/travel/ExpeditionButton.h"

#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/land/Repairable.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/notifications/QueuedNotification.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(ExpeditionButton)
    .Field("button", &ExpeditionButton::button, FieldFlags::Required)
    .Field("icon", &ExpeditionButton::icon, FieldFlags::Required)
    .Field("title", &ExpeditionButton::title, FieldFlags::Required)
    .Field("dishBubble", &ExpeditionButton::dishBubble, FieldFlags::Required)
    .Field("dishImage", &ExpeditionButton::dishImage, FieldFlags::Required)
    .Field("ribbonBubble", &ExpeditionButton::ribbonBubble, FieldFlags::Required)
    .Field("ribbonImage", &ExpeditionButton::ribbonImage, FieldFlags::Required)
    .Field("traderBubble", &ExpeditionButton::traderBubble, FieldFlags::Required)
    .Field("traderImage", &ExpeditionButton::traderImage, FieldFlags::Required)
    .Field("traderText", &ExpeditionButton::traderText, FieldFlags::Required);

DESCRIBE(HighlightExpeditionButtonUntilClicked);

namespace {

/// The most pressing first.
enum class NoticeKind { Timed, Discovery, Trader, Repairable, Other };

// Negative ids stand for no item; 0 is looked up like the rest.
const BaseItemScript* TemplateOf(int id) {
    return id >= 0 ? ItemFactory::GetPrefabBaseItem(id) : nullptr;
}

// The tests run from the most pressing kind down, so a notification that fits several gets the
// highest. A timed one that targets a trader counts as Timed.
NoticeKind KindOf(const QueuedNotification& notification) {
    if (notification.HasRequiredTime())
        return NoticeKind::Timed;
    if (notification.requiredDiscoveredItemId >= 0)
        return NoticeKind::Discovery;
    const BaseItemScript* target = TemplateOf(notification.targetItemPrefab);
    if (target && target->GetComponent<NPCTrader>())
        return NoticeKind::Trader;
    return target && target->GetComponent<Repairable>() ? NoticeKind::Repairable : NoticeKind::Other;
}

// Null if nothing waits at the level. The comparison is strict, so the earlier of two equal kinds
// stays: from Trader, Timed, Timed it picks the second.
const QueuedNotification* MostPressing(int levelId) {
    const QueuedNotification* best = nullptr;
    for (const auto& notification : AppInterface::NotificationManager->QueuedNotifications()) {
        const bool waits =
            notification->targetLevel == levelId && notification->hasShownPopup && notification->RequirementsMet();
        if (waits && (!best || KindOf(*notification) < KindOf(*best)))
            best = notification.get();
    }
    return best;
}

// Without an item the bubble is hidden and its old picture dropped.
void Show(SceneObject& bubble, Image& image, const BaseItemScript* item) {
    bubble.SetActive(item != nullptr);
    image.sprite = item ? item->Icon() : nullptr;
}

} // namespace

// The animator changes the look, and `interactable` stops the presses; both have to agree.
void ExpeditionButton::SetLocked(bool locked) {
    RequireComponent<Animator>().SetBool("Locked", locked);
    button->interactable = !locked;
}

// The handler keeps a reference to the level, so the entry must outlive the subscription.
void ExpeditionButton::BindToLevel(SceneManifestEntry& level) {
    button->onClick.Subscribe(this, [this, &level] { Pressed.Raise(level); });
    title->SetText(level.displayName);
    icon->sprite = level.icon;
    // With nothing waiting, the bubbles stay as the prefab has them.
    if (const QueuedNotification* notification = MostPressing(level.unlockId))
        ShowBubble(*notification);
}

// The first two tests mirror those in `KindOf`; change them together, or the bubble will not match
// the rank.
void ExpeditionButton::ShowBubble(const QueuedNotification& notification) {
    if (notification.HasRequiredTime())
        return Show(*dishBubble, *dishImage, TemplateOf(notification.yieldItemId));
    if (notification.requiredDiscoveredItemId >= 0)
        return Show(*ribbonBubble, *ribbonImage, TemplateOf(notification.requiredDiscoveredItemId));

    // Without a target the bubble is hidden. A target that is neither a repair nor a trader still
    // shows its icon, but leaves the text as it was.
    const BaseItemScript* target = TemplateOf(notification.targetItemPrefab);
    Show(*traderBubble, *traderImage, target);
    if (const auto* repairable = target ? target->GetComponent<Repairable>() : nullptr)
        traderText->SetText(repairable->Verb());
    else if (const auto* trader = target ? target->GetComponent<NPCTrader>() : nullptr)
        traderText->SetText(trader->isCustomer ? "Serve" : "Trade");
}

// The flag is set again before the trigger because the map has already cleared it for an open
// level. Only the animator is touched, so the button stays pressable or not as `SetLocked` left
// it.
void ExpeditionButton::PlayUnlockAnimation() {
    SoundManager::Play(&SoundManager::PortalSuccess);
    RequireComponent<Animator>().SetBool("Locked", true);
    RequireComponent<Animator>().SetTrigger("Unlock");
}
