/*
 * Keeps the chest in the level in step with the daily manager and turns a tap into a collection.
 * Each update copies the manager's availability and readiness to the scene objects and the
 * animator. A tap on a ready chest puts a chest item on the board, loads it with the day's reward,
 * and only then tells the manager that the day is collected. The manager alone holds the timer and
 * the day, so this view has nothing to reset.
 */
#include "game/progression/chests/DailyLogInWorldViewScript.h"

#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/chests/DailyLogInManager.h"

namespace {

// The search for a landing place is centred 3 units along x from the chest, not on the chest
// itself.
constexpr Vector3 LandingOffset{3, 0, 0};
constexpr float SlideSeconds = 0.45f;
constexpr const char* NoRoomText = "Not enough room to drop item.";

} // namespace

DESCRIBE(DailyLogInWorldViewScript)
    .Field("clickableObject", &DailyLogInWorldViewScript::clickableObject)
    .Field("idleProgressTimer", &DailyLogInWorldViewScript::idleProgressTimer)
    .Field("ChestObject", &DailyLogInWorldViewScript::ChestObject)
    .Field("badgeObject", &DailyLogInWorldViewScript::badgeObject)
    .Field("animator", &DailyLogInWorldViewScript::animator)
    .Field("pulseAnimationBool", &DailyLogInWorldViewScript::pulseAnimationBool)
    .Field("collectAnimationTrigger", &DailyLogInWorldViewScript::collectAnimationTrigger)
    .Field("ChestItemID", &DailyLogInWorldViewScript::ChestItemID)
    .Method("DidTapDailyLogIn", &DailyLogInWorldViewScript::DidTapDailyLogIn);

void DailyLogInWorldViewScript::OnUpdate() {
    const DailyLogInManager& daily = *AppInterface::DailyLogInManager;
    clickableObject->SetActive(daily.IsAvailable());
    idleProgressTimer->SetActive(daily.IsAvailable());
    // Before the tutorial step is reached, the chest, badge and pulse flag are left as they were.
    if (!daily.IsAvailable())
        return;
    ChestObject->SetActive(daily.ReadyToCollect());
    badgeObject->SetActive(daily.ReadyToCollect());
    animator->SetBool(pulseAnimationBool, daily.ReadyToCollect());
}

void DailyLogInWorldViewScript::DidTapDailyLogIn() {
    DailyLogInManager& daily = *AppInterface::DailyLogInManager;
    // Tested again on the tap, because the clickable object is active whenever the chest is
    // available, including while the timer runs.
    if (!daily.ReadyToCollect()) {
        AppInterface::UIManager->ShowDailyLogInWindow();
        return;
    }
    // The manager restarts a finished cycle in the same update that fills the timer, so while the
    // chest is ready today's day lies within the cycle, provided the reward list is not empty.
    const Ref<BaseItemScript> reward = daily.GetRewardForToday();
    const Ref<BaseItemScript> drop = ItemFactory::GetPrefabBaseItem(reward->uniqueId);
    // On a full board the chest stays ready, and says why, as other drops do, rather than play its collection.
    BaseItemScript* chest = GameLevel::Current()->World()->AddItem(ChestItemID);
    // Leaves before anything is logged or collected, so the timer and day are unchanged and the
    // player can tap again once there is room.
    if (!chest) {
        SoundManager::Play(&SoundManager::Tap1);
        AppInterface::UIManager->SpawnFadingAlertLabel(NoRoomText);
        return;
    }
    const AudioSource& sound = RequireComponent<AudioSource>();
    AppInterface::SoundManager->PlaySound(sound.clip, false, sound.volume);
    animator->SetTrigger(collectAnimationTrigger);
    SlideOntoBoard(*chest);
    // The board receives the chest item, and the day's reward is set as what that chest drops.
    chest->RequireComponent<Consumable>().SetItemsToDrop({drop});
    CustomEvents::LogItemGained("DailyLogInWorldViewScript", nullptr, chest, 1);
    // Comes last because it empties the timer and moves on to the next day; any earlier return
    // must not reach it. A second tap then opens the list instead of collecting again.
    daily.CollectDayReward();
}

// Moves the new item close to the world chest if there is a free place. Otherwise it stays where
// `AddItem` put it, and in both cases it is seen sliding out of the chest.
void DailyLogInWorldViewScript::SlideOntoBoard(BaseItemScript& chest) const {
    const Vector3 from = ChestObject->Position();
    const std::optional<Vector3> place = chest.Level()->Ground()->GetFreePositionForItemNearPosition(
        from + LandingOffset, chest.gridSize, chest.placeableGroundTypes, chest.instanceID);
    if (place)
        chest.SetPosition(*place, true);
    // Follows the move, so that the slide leads to the item's final place.
    chest.Renderer()->LerpViewFromPointOverTime(from, SlideSeconds);
}
