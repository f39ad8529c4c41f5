#pragma once

#include "game/progression/quests/Quest.h"

/// The scripted tutorial: a quest that lives in the persistent scene and has a record of its own in the main file.
class TutorialManager : public Quest, public IManager {
public:
    void Initialize() override;

    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;
    using Quest::LoadState;
    /// Registers once, although both `Initialize` and start-up ask for it.
    void LoadState() override;
    void LoadDefaultState() override;

    /// Where a new game starts.
    int startingStep = 0;

protected:
    bool DestroyOnCollect() const override { return false; }

    /// Start-up initialises it.
    void OnCreated() override {}
};
