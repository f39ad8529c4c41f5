/*
 * Fills the service registry AppInterface in one start-up step, so that later steps can reach the
 * managers through it. Four services are stored as they are found; the rest go one at a time
 * through SetUp, which finds, initializes and then publishes each of them under a guard. The
 * analytics event service comes last, because it is obtained from the analytics manager. Config,
 * UIManager and PersistenceManager are published by steps in StartupSteps.cpp instead, and
 * SessionStartStep there needs this step to have run first.
 */
#include "game/foundation/startup/ManagersSetupStep.h"

#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/scene/SceneManager.h"
#include "game/board/level/ItemTransportManager.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/analytics/AnalyticsManager.h"
#include "game/economy/attribution/ATTManager.h"
#include "game/economy/attribution/SKAdNetworkManager.h"
#include "game/economy/attribution/TarniaSKAdNetworkManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/packs/ValuePackManager.h"
#include "game/economy/purchases/IAPManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/LocalNotificationsManager.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/persistence/UniqueIDManager.h"
#include "game/foundation/persistence/VirtualTimeManager.h"
#include "game/foundation/quality/QualitySettingsManager.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/foundation/startup/SessionManager.h"
#include "game/foundation/steps/LifeCycleManager.h"
#include "game/kitchen/idle/IdleProgressManager.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/chests/DailyLogInManager.h"
#include "game/progression/chests/RewardChestManager.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/events/TimedEventManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/stats/PlayerStatsManager.h"
#include "game/progression/tutorial/TutorialManager.h"

namespace {

/// A manager that fails stays unpublished, and does not keep the later ones from starting.
template <class Manager>
void SetUp(GameStatic<Ref<Manager>>& service) {
    // The manager class is deduced from the slot, so SetUp(AppInterface::SessionManager) looks for
    // a SessionManager. The assignment sits inside the guarded body: if the call throws, it is not
    // reached and the slot keeps the value it had.
    RunGuarded([&] { service = AppInterface::FindAndInitializeManager<Manager>(); });
}

} // namespace

DESCRIBE(ManagersSetupStep);

void ManagersSetupStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    // These four bypass SetUp: this step only stores them, without an initialize call and outside
    // the guard. They come first, so the managers below can already find them in the registry.
    AppInterface::ATTManager = SceneManager::FindFirst<ATTManager>();
    AppInterface::LifeCycleManager = LifeCycleManager::Instance();
    AppInterface::QualitySettingsManager = QualitySettingsManager::Main.Get();
    AppInterface::SKAdNetworkManager = SceneManager::FindFirst<SKAdNetworkManager>();

    // The order matters: a manager may read and subscribe to those before it.
    SetUp(AppInterface::VirtualTimeManager);
    SetUp(AppInterface::SessionManager);
    SetUp(AppInterface::AnalyticsManager);
    SetUp(AppInterface::PlayerLevelManager);
    SetUp(AppInterface::PlayerStatsManager);
    SetUp(AppInterface::EnergyManager);
    SetUp(AppInterface::QuestManager);
    SetUp(AppInterface::TimedEventManager);
    SetUp(AppInterface::TutorialManager);
    SetUp(AppInterface::StoredItemManager);
    SetUp(AppInterface::SceneTransitionManager);
    SetUp(AppInterface::OrderStatusManager);
    // A different slot from SKAdNetworkManager above, which is only looked up; this one is
    // initialized under the guard like its neighbours.
    SetUp(AppInterface::TarniaSKAdNetworkManager);
    SetUp(AppInterface::CompendiumManager);
    SetUp(AppInterface::RecipeUnlockManager);
    SetUp(AppInterface::CurrencyManager);
    SetUp(AppInterface::DailyLogInManager);
    SetUp(AppInterface::IdleProgressManager);
    SetUp(AppInterface::ItemTransportManager);
    SetUp(AppInterface::LevelUnlockManager);
    SetUp(AppInterface::NotificationManager);
    SetUp(AppInterface::SoundManager);
    SetUp(AppInterface::UniqueIDManager);
    SetUp(AppInterface::IAPManager);
    SetUp(AppInterface::ValuePackManager);
    SetUp(AppInterface::MarketManager);
    SetUp(AppInterface::RewardChestManager);
    SetUp(AppInterface::LocalNotificationsManager);

    // Assigned after the whole list, so a manager that needs the event service during its own
    // setup cannot count on this slot yet. SessionManager::StartSession and SessionStartStep log
    // through it later.
    AppInterface::AnalyticsEventService = AppInterface::AnalyticsManager->EventService();
}
