/*
 * Declares one static reference for each shared service, together with the template that start-up
 * uses to find a manager in the scene. The services are forward-declared, so including this header
 * does not pull in theirs; code that calls a service must include that service's own header. A
 * reference can be empty until start-up has assigned it, and code that may run earlier has to test
 * it first, as the game clock does with the virtual time manager.
 */
#pragma once

#include "core/object/GameStatic.h"
#include "core/object/Ref.h"

// Declarations are enough for the references below. They must stand at global scope, since the
// members name these classes with leading colons.
class ATTManager;
class AnalyticsEventService;
class AnalyticsManager;
class CompendiumManager;
class CurrencyManager;
class DailyLogInManager;
class EnergyManager;
class GameConfig;
class IAPManager;
class IdleProgressManager;
class ItemTransportManager;
class LevelUnlockManager;
class LifeCycleManager;
class LocalNotificationsManager;
class MarketManager;
class NotificationManager;
class OrderStatusManager;
class PerformanceLogger;
class PersistenceManager;
class PlayerLevelManager;
class PlayerStatsManager;
class QualitySettingsManager;
class QuestManager;
class RecipeUnlockManager;
class RewardChestManager;
class SKAdNetworkManager;
class SceneTransitionManager;
class SessionManager;
class SoundManager;
class SplitTestManager;
class StoredItemManager;
class TarniaSKAdNetworkManager;
class TimedEventManager;
class TutorialManager;
class UIManager;
class UniqueIDManager;
class UserIDService;
class ValuePackManager;
class VirtualTimeManager;

/// The service registry. The start-up steps fill it, and every part of the game reaches the others through it.
class AppInterface {
public:
    // The class serves as a named scope for statics, so no instance can be made.
    AppInterface() = delete;

    /// Finds the active manager of that class, initialises it and loads its saved state. Null if there is none.
    template <class T>
    static T* FindAndInitializeManager() {
        // `typeid(T)` selects the private overload, which does the work. The cast is unchecked but
        // holds, because that overload keeps nothing but managers of the type asked for; null
        // stays null. `T` must be a complete type where this is called.
        return static_cast<T*>(FindAndInitializeManager(typeid(T)));
    }

    // The member and its class have different names here, so no leading colons are needed.
    static GameStatic<Ref<GameConfig>> Config;
    // From here on each member has the same name as its class. The leading colons name the class,
    // which the member would otherwise hide inside this scope.
    static GameStatic<Ref<::PerformanceLogger>> PerformanceLogger;
    static GameStatic<Ref<::ATTManager>> ATTManager;
    static GameStatic<Ref<::LifeCycleManager>> LifeCycleManager;
    static GameStatic<Ref<::QualitySettingsManager>> QualitySettingsManager;
    static GameStatic<Ref<::SKAdNetworkManager>> SKAdNetworkManager;
    static GameStatic<Ref<::UserIDService>> UserIDService;
    static GameStatic<Ref<::PersistenceManager>> PersistenceManager;
    static GameStatic<Ref<::SplitTestManager>> SplitTestManager;
    static GameStatic<Ref<::UIManager>> UIManager;
    static GameStatic<Ref<::AnalyticsManager>> AnalyticsManager;
    static GameStatic<Ref<::VirtualTimeManager>> VirtualTimeManager;
    static GameStatic<Ref<::TarniaSKAdNetworkManager>> TarniaSKAdNetworkManager;
    static GameStatic<Ref<::CompendiumManager>> CompendiumManager;
    static GameStatic<Ref<::CurrencyManager>> CurrencyManager;
    static GameStatic<Ref<::DailyLogInManager>> DailyLogInManager;
    static GameStatic<Ref<::EnergyManager>> EnergyManager;
    static GameStatic<Ref<::IdleProgressManager>> IdleProgressManager;
    static GameStatic<Ref<::ItemTransportManager>> ItemTransportManager;
    static GameStatic<Ref<::LevelUnlockManager>> LevelUnlockManager;
    static GameStatic<Ref<::LocalNotificationsManager>> LocalNotificationsManager;
    static GameStatic<Ref<::MarketManager>> MarketManager;
    static GameStatic<Ref<::NotificationManager>> NotificationManager;
    static GameStatic<Ref<::OrderStatusManager>> OrderStatusManager;
    static GameStatic<Ref<::PlayerLevelManager>> PlayerLevelManager;
    static GameStatic<Ref<::PlayerStatsManager>> PlayerStatsManager;
    static GameStatic<Ref<::QuestManager>> QuestManager;
    static GameStatic<Ref<::RecipeUnlockManager>> RecipeUnlockManager;
    static GameStatic<Ref<::SceneTransitionManager>> SceneTransitionManager;
    static GameStatic<Ref<::SessionManager>> SessionManager;
    static GameStatic<Ref<::SoundManager>> SoundManager;
    static GameStatic<Ref<::StoredItemManager>> StoredItemManager;
    static GameStatic<Ref<::TimedEventManager>> TimedEventManager;
    static GameStatic<Ref<::TutorialManager>> TutorialManager;
    static GameStatic<Ref<::UniqueIDManager>> UniqueIDManager;
    static GameStatic<Ref<::IAPManager>> IAPManager;
    static GameStatic<Ref<::ValuePackManager>> ValuePackManager;
    static GameStatic<Ref<::AnalyticsEventService>> AnalyticsEventService;
    static GameStatic<Ref<::RewardChestManager>> RewardChestManager;

private:
    // Not a template, so its body can stay in the source file and be shared by all manager types.
    static Object* FindAndInitializeManager(const std::type_info& type);
};
