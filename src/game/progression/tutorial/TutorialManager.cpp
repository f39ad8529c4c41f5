/*
 * Runs the tutorial as a quest that registers itself with the quest manager under its type name,
 * and switches its object off when the loaded state is already complete.
 */
#include "game/progression/tutorial/TutorialManager.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/quests/QuestManager.h"

#include <algorithm>

DESCRIBE(TutorialManager).Field("startingStep", &TutorialManager::startingStep);

void TutorialManager::Initialize() {
    Quest::Initialize();
    LoadState();
    if (IsCompleted())
        Owner().SetActive(false);
    AppInterface::QuestManager->RegisterExternalQuest(*this);
}

std::string TutorialManager::ID() const {
    return GetType().Name();
}

PersistedObjectRegistrationMode TutorialManager::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Global;
}

void TutorialManager::LoadState() {
    if (!HasState())
        Quest::LoadState();
}

void TutorialManager::LoadDefaultState() {
    Quest::LoadDefaultState();
    // Set after the base defaults, which could otherwise replace it. With 5 steps, 9 becomes 5 and
    // -2 becomes 0.
    InternalState().currentStep = std::clamp(startingStep, 0, StepCount());
}
