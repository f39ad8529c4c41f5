#pragma once

#include "core/containers/OrderedMap.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"
#include "game/foundation/steps/ExecutionStep.h"

#include <filesystem>

/// The split tests that are running.
class SplitTestData : public Asset {
public:
    /// One test: its name and the value in each group.
    struct SplitTestInfo {
        /// The test's name, by which the game asks for its value.
        std::string splitTestIdentifier;
        /// The value in the control group.
        int splitTestControlValue = 0;
        /// The value in the test group.
        int splitTestShardValue = 0;
        /// The share of installs in the test group, 0 to 100.
        int splitTestShardPercentage = 0;
    };

    /// The tests.
    std::vector<SplitTestInfo> splitTests;
};

/// Puts this install into the control or the test group of each split test, once and for good.
class SplitTestManager : public Component, public IManager {
public:
    void Initialize() override { LoadSplitTests(); }

    void LoadSplitTests();
    void AssignSplitTestShard(const SplitTestData::SplitTestInfo& info);
    /// Throws for a test that is not defined.
    int SplitTestValue(const std::string& splitTestIdentifier) const;
    /// The next start draws every test again.
    void ClearSplitTestData();
    std::filesystem::path SplitTestFilePath() const;

    /// The tests to run.
    SplitTestData* splitTestData = nullptr;

private:
    void Assign(const SplitTestData::SplitTestInfo& info, bool isInTestGroup);
    OrderedMap<std::string, bool> ReadSavedGroups() const;
    void SaveGroups() const;

    OrderedMap<std::string, bool> _splitTestEnabled;
    OrderedMap<std::string, int> _splitTestValues;
};

/// Assigns the split tests and publishes their manager.
class SplitTestManagerSetupStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};
