/*
 * Holds the small steps that start-up, travel, resume and backgrounding are made of; each one
 * mostly forwards to a service in AppInterface. They share state only through that registry, so
 * order matters: UIManagerSetupStep must run before any step that touches the loading screen,
 * PersistenceManagerSetupStep before the save is loaded or written, and ManagersSetupStep before
 * SessionStartStep. Nothing here enforces that order; it has to come from the queue's step list
 * and the dependencies assigned to the steps.
 */
#include "game/foundation/startup/StartupSteps.h"

#include "core/reflection/Describe.h"
#include "game/board/items/ItemFactory.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/startup/SessionManager.h"
#include "game/menus/UIManager.h"
#include "platform/Platform.h"
#include "varka/config/VarkaConfigs.h"

DESCRIBE(ConfigStep)
    .Field("useDevelopmentConfig", &ConfigStep::useDevelopmentConfig)
    .Field("productionGameConfig", &ConfigStep::productionGameConfig)
    .Field("developmentGameConfig", &ConfigStep::developmentGameConfig);
DESCRIBE(UIManagerSetupStep);
DESCRIBE(LoadingScreenStep);
DESCRIBE(PersistenceManagerSetupStep);
DESCRIBE(LoadGameStateStep);
DESCRIBE(LoadItemsStep);
DESCRIBE(SessionStartStep);
DESCRIBE(EnableUIStep);
DESCRIBE(CloseLoadingScreenStep);
DESCRIBE(SaveGameStateStep);

void ConfigStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    // Either condition is enough: a release build with the flag on still gets the development
    // configuration, and only a release build with the flag off gets the production one.
    const bool isDevelopment = useDevelopmentConfig || Platform::Device().Facts().isDebugBuild;
    AppInterface::Config = isDevelopment ? developmentGameConfig : productionGameConfig;
    // Read through AppInterface::Config, so the slot must be filled first; both values then come
    // from the configuration just chosen.
    Varka::VarkaConfigs.appId = AppInterface::Config->VarkaAppId;
    Varka::VarkaConfigs.serverVersion = AppInterface::Config->VarkaServerVersion;
}

void UIManagerSetupStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::UIManager = AppInterface::FindAndInitializeManager<UIManager>();
}

void LoadingScreenStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::UIManager->ShowInitialLoadingScreen();
    AppInterface::UIManager->UpdateLoadingScreen("Loading...");
}

void LoadingScreenStep::SceneTransitionExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::UIManager->ShowLevelLoadingScreen();
    AppInterface::UIManager->UpdateLoadingScreen("Loading...");
}

void PersistenceManagerSetupStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::PersistenceManager = AppInterface::FindAndInitializeManager<PersistenceManager>();
    AppInterface::PersistenceManager->LoadOrCreateDataIfNecessary();
}

void LoadGameStateStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::UIManager->UpdateLoadingScreen("Loading save data...");
    // PersistenceManagerSetupStep already makes this call, so after it there is normally nothing
    // left to load here.
    AppInterface::PersistenceManager->LoadOrCreateDataIfNecessary();
}

void LoadItemsStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::UIManager->UpdateLoadingScreen("Loading items...");
    ItemFactory::SetupFactory(false);
}

void SessionStartStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::UIManager->UpdateLoadingScreen("Starting up...");
    SessionManager& sessions = *AppInterface::SessionManager;
    if (!sessions.HasLoggedUser()) {
        // The flag is set before the two records are logged, so a later pass through this step,
        // such as a resume, skips them.
        sessions.SetHasLoggedUser(true);
        AppInterface::AnalyticsEventService->LogPlayerIdentifier();
        AppInterface::AnalyticsEventService->LogNewUser();
    }
    // Comes after the new-user records: on a fresh state SessionNumber() is still 0 while those
    // are logged, and becomes 1 here.
    sessions.StartSession();
    CustomEvents::LogCurrencyBalances();
}

void SessionStartStep::ResumeExecution(ExecutionStepQueue& queue, StepMetadata& metadata) {
    // Coming back from the background runs the same body, so it counts as a new session and logs
    // the currency balances again.
    StartupExecution(queue, metadata);
}

void EnableUIStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::UIManager->EnableUI();
}

void CloseLoadingScreenStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::UIManager->UpdateLoadingScreen("Finishing things up...");
    AppInterface::UIManager->CloseLoadingScreen();
}

void CloseLoadingScreenStep::SceneTransitionExecution(ExecutionStepQueue& queue, StepMetadata& metadata) {
    StartupExecution(queue, metadata);
}

void SaveGameStateStep::BackgroundExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::PersistenceManager->SaveBeforeLeaving();
}
