/*
 * Holds the storage of the service registry, publishes each service by name to bindings, and
 * brings managers up from the scene. A start-up step asks for a manager by class; the scene is
 * searched, and the match is initialised and then, if it keeps saved state, loaded. The lookup
 * does not write to the registry itself, so the caller stores the returned manager in the matching
 * static. From then on code reaches it through that static, and content reaches it through the
 * described property of the same name.
 */
#include "game/foundation/AppInterface.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/IManager.h"
#include "game/foundation/persistence/IPersistedObject.h"

namespace {

/// Gives bindings a service as a plain object, so that this file needs none of their headers.
template <auto& Service>
Object* Read() {
    // The service classes are merely declared here, so the compiler could not convert a pointer to
    // one of them into an `Object*`. `Target` already gives the object in that form.
    return Service.Target();
}

} // namespace

// Bindings look services up by these strings: "static AppInterface.EnergyManager" is split at its
// last dot into the type and the property. Changing a string here breaks content that names it,
// even though the code still compiles. Each `Read` is instantiated for one static, so a property
// reads whatever service is registered at that moment.
DESCRIBE(AppInterface)
    .Property("Config", &Read<AppInterface::Config>)
    .Property("PerformanceLogger", &Read<AppInterface::PerformanceLogger>)
    .Property("ATTManager", &Read<AppInterface::ATTManager>)
    .Property("LifeCycleManager", &Read<AppInterface::LifeCycleManager>)
    .Property("QualitySettingsManager", &Read<AppInterface::QualitySettingsManager>)
    .Property("SKAdNetworkManager", &Read<AppInterface::SKAdNetworkManager>)
    .Property("UserIDService", &Read<AppInterface::UserIDService>)
    .Property("PersistenceManager", &Read<AppInterface::PersistenceManager>)
    .Property("SplitTestManager", &Read<AppInterface::SplitTestManager>)
    .Property("UIManager", &Read<AppInterface::UIManager>)
    .Property("AnalyticsManager", &Read<AppInterface::AnalyticsManager>)
    .Property("VirtualTimeManager", &Read<AppInterface::VirtualTimeManager>)
    .Property("TarniaSKAdNetworkManager", &Read<AppInterface::TarniaSKAdNetworkManager>)
    .Property("CompendiumManager", &Read<AppInterface::CompendiumManager>)
    .Property("CurrencyManager", &Read<AppInterface::CurrencyManager>)
    .Property("DailyLogInManager", &Read<AppInterface::DailyLogInManager>)
    .Property("EnergyManager", &Read<AppInterface::EnergyManager>)
    .Property("IdleProgressManager", &Read<AppInterface::IdleProgressManager>)
    .Property("ItemTransportManager", &Read<AppInterface::ItemTransportManager>)
    .Property("LevelUnlockManager", &Read<AppInterface::LevelUnlockManager>)
    .Property("LocalNotificationsManager", &Read<AppInterface::LocalNotificationsManager>)
    .Property("MarketManager", &Read<AppInterface::MarketManager>)
    .Property("NotificationManager", &Read<AppInterface::NotificationManager>)
    .Property("OrderStatusManager", &Read<AppInterface::OrderStatusManager>)
    .Property("PlayerLevelManager", &Read<AppInterface::PlayerLevelManager>)
    .Property("PlayerStatsManager", &Read<AppInterface::PlayerStatsManager>)
    .Property("QuestManager", &Read<AppInterface::QuestManager>)
    .Property("RecipeUnlockManager", &Read<AppInterface::RecipeUnlockManager>)
    .Property("SceneTransitionManager", &Read<AppInterface::SceneTransitionManager>)
    .Property("SessionManager", &Read<AppInterface::SessionManager>)
    .Property("SoundManager", &Read<AppInterface::SoundManager>)
    .Property("StoredItemManager", &Read<AppInterface::StoredItemManager>)
    .Property("TimedEventManager", &Read<AppInterface::TimedEventManager>)
    .Property("TutorialManager", &Read<AppInterface::TutorialManager>)
    .Property("UniqueIDManager", &Read<AppInterface::UniqueIDManager>)
    .Property("IAPManager", &Read<AppInterface::IAPManager>)
    .Property("ValuePackManager", &Read<AppInterface::ValuePackManager>)
    .Property("AnalyticsEventService", &Read<AppInterface::AnalyticsEventService>)
    .Property("RewardChestManager", &Read<AppInterface::RewardChestManager>);

// Each static declared in the class needs exactly one definition, and these are they. A new
// service takes a forward declaration and a member in the header, a definition here, and a
// property above if content is to bind to it. The class names need no leading colons here, because
// the type is looked up before the member's scope is entered.
GameStatic<Ref<GameConfig>> AppInterface::Config;
GameStatic<Ref<PerformanceLogger>> AppInterface::PerformanceLogger;
GameStatic<Ref<ATTManager>> AppInterface::ATTManager;
GameStatic<Ref<LifeCycleManager>> AppInterface::LifeCycleManager;
GameStatic<Ref<QualitySettingsManager>> AppInterface::QualitySettingsManager;
GameStatic<Ref<SKAdNetworkManager>> AppInterface::SKAdNetworkManager;
GameStatic<Ref<UserIDService>> AppInterface::UserIDService;
GameStatic<Ref<PersistenceManager>> AppInterface::PersistenceManager;
GameStatic<Ref<SplitTestManager>> AppInterface::SplitTestManager;
GameStatic<Ref<UIManager>> AppInterface::UIManager;
GameStatic<Ref<AnalyticsManager>> AppInterface::AnalyticsManager;
GameStatic<Ref<VirtualTimeManager>> AppInterface::VirtualTimeManager;
GameStatic<Ref<TarniaSKAdNetworkManager>> AppInterface::TarniaSKAdNetworkManager;
GameStatic<Ref<CompendiumManager>> AppInterface::CompendiumManager;
GameStatic<Ref<CurrencyManager>> AppInterface::CurrencyManager;
GameStatic<Ref<DailyLogInManager>> AppInterface::DailyLogInManager;
GameStatic<Ref<EnergyManager>> AppInterface::EnergyManager;
GameStatic<Ref<IdleProgressManager>> AppInterface::IdleProgressManager;
GameStatic<Ref<ItemTransportManager>> AppInterface::ItemTransportManager;
GameStatic<Ref<LevelUnlockManager>> AppInterface::LevelUnlockManager;
GameStatic<Ref<LocalNotificationsManager>> AppInterface::LocalNotificationsManager;
GameStatic<Ref<MarketManager>> AppInterface::MarketManager;
GameStatic<Ref<NotificationManager>> AppInterface::NotificationManager;
GameStatic<Ref<OrderStatusManager>> AppInterface::OrderStatusManager;
GameStatic<Ref<PlayerLevelManager>> AppInterface::PlayerLevelManager;
GameStatic<Ref<PlayerStatsManager>> AppInterface::PlayerStatsManager;
GameStatic<Ref<QuestManager>> AppInterface::QuestManager;
GameStatic<Ref<RecipeUnlockManager>> AppInterface::RecipeUnlockManager;
GameStatic<Ref<SceneTransitionManager>> AppInterface::SceneTransitionManager;
GameStatic<Ref<SessionManager>> AppInterface::SessionManager;
GameStatic<Ref<SoundManager>> AppInterface::SoundManager;
GameStatic<Ref<StoredItemManager>> AppInterface::StoredItemManager;
GameStatic<Ref<TimedEventManager>> AppInterface::TimedEventManager;
GameStatic<Ref<TutorialManager>> AppInterface::TutorialManager;
GameStatic<Ref<UniqueIDManager>> AppInterface::UniqueIDManager;
GameStatic<Ref<IAPManager>> AppInterface::IAPManager;
GameStatic<Ref<ValuePackManager>> AppInterface::ValuePackManager;
GameStatic<Ref<AnalyticsEventService>> AppInterface::AnalyticsEventService;
GameStatic<Ref<RewardChestManager>> AppInterface::RewardChestManager;

// The part of the lookup that does not depend on the template's type. It returns a plain object,
// which the template casts back to the class that was asked for.
Object* AppInterface::FindAndInitializeManager(const std::type_info& type) {
    // Turns the C++ type into its described type, which can be compared with that of a scene
    // object and has a name for the log.
    const TypeInfo& managerType = TypeInfo::Of(type);
    std::vector<IManager*> found = SceneManager::FindAll<IManager>();
    // The search yields managers of every class, so those of other types are dropped here.
    // `IManager` is not itself an `Object`, hence the conversion before the type can be asked for.
    std::erase_if(found, [&](const IManager* manager) { return !AsObject(manager)->GetType().Is(managerType); });

    // A missing manager is logged and gives null rather than an exception, so the caller decides
    // whether start-up can go on.
    if (found.empty()) {
        Log::Error("Unable to find {0} in hierarchy", managerType.FullName());
        return nullptr;
    }
    // Duplicates are reported but do not stop start-up: with two found, the first is brought up
    // and the second is left uninitialised by this call.
    if (found.size() > 1)
        Log::Error("Multiple {0}s were found in hierarchy", managerType.FullName());

    IManager* manager = found.front();
    // Runs on each call, with no guard against a second one, so ask for each manager once.
    manager->Initialize();
    // Saved state is loaded after `Initialize`, so a manager must not rely on it there. The cast
    // crosses from one interface to another and gives null for a manager that keeps no saved
    // state, which then skips this step.
    if (auto* persisted = dynamic_cast<IPersistedObject*>(manager))
        persisted->LoadState();
    // The manager is returned fully brought up, with its state loaded where it has any.
    return AsObject(manager);
}
