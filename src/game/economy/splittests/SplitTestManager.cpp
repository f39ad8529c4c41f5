/*
 * Puts each split test into its control or test group and keeps the choice in a JSON file between
 * runs. Loading reads the saved groups, reuses those whose names still match, draws the others at
 * random and writes the result back. Assign fills both maps together: the group, which is saved,
 * and the value, which SplitTestValue returns. Values can therefore be asked for only after
 * loading.
 */
#include "game/economy/splittests/SplitTestManager.h"

#include "core/containers/Array.h"
#include "core/json/RecordJson.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "platform/Platform.h"

/// What "splitTests.json" holds. A toggle is true for the test group.
struct SplitTestSaveState {
    // The two lists run in parallel: the toggle at a position belongs to the identifier at the
    // same position.
    std::vector<std::string> splitTestIdentifiers;
    Array<bool> splitTestToggles;
};

using SplitTestInfo = SplitTestData::SplitTestInfo;

DESCRIBE(SplitTestSaveState)
    .Field("splitTestIdentifiers", &SplitTestSaveState::splitTestIdentifiers)
    .Field("splitTestToggles", &SplitTestSaveState::splitTestToggles);

DESCRIBE(SplitTestInfo)
    .Field("splitTestIdentifier", &SplitTestInfo::splitTestIdentifier)
    .Field("splitTestControlValue", &SplitTestInfo::splitTestControlValue)
    .Field("splitTestShardValue", &SplitTestInfo::splitTestShardValue)
    .Field("splitTestShardPercentage", &SplitTestInfo::splitTestShardPercentage);

DESCRIBE(SplitTestData).InNamespace("Brightleaf.SplitTestManager").Field("splitTests", &SplitTestData::splitTests);

DESCRIBE(SplitTestManager)
    .Field("splitTestData", &SplitTestManager::splitTestData, FieldFlags::Required)
    .Method("ClearSplitTestData", &SplitTestManager::ClearSplitTestData);

DESCRIBE(SplitTestManagerSetupStep);

void SplitTestManager::LoadSplitTests() {
    const OrderedMap<std::string, bool> saved = ReadSavedGroups();
    // Clearing both maps lets a second load start afresh, without tests that have left the data.
    _splitTestEnabled.Clear();
    _splitTestValues.Clear();
    for (const SplitTestInfo& test : splitTestData->splitTests) {
        if (const bool* isInTestGroup = saved.Find(test.splitTestIdentifier))
            Assign(test, *isInTestGroup);
        else
            AssignSplitTestShard(test);
    }
    // Saved on each load, so that new draws last. A test that has left the data drops out of the
    // file too, and is drawn again if it returns.
    SaveGroups();
}

void SplitTestManager::AssignSplitTestShard(const SplitTestInfo& info) {
    // With a share of 30, a draw of 29 joins the test group and a draw of 30 the control group; a
    // share of 0 leaves the test group empty. Nothing is saved here, as LoadSplitTests does that
    // once after its loop.
    Assign(info, Random::Range(0, 100) < info.splitTestShardPercentage);
}

int SplitTestManager::SplitTestValue(const std::string& splitTestIdentifier) const {
    return _splitTestValues.At(splitTestIdentifier);
}

void SplitTestManager::ClearSplitTestData() {
    // Only the file goes. The groups in memory keep their values until the next load.
    Platform::Files().DeleteFile(SplitTestFilePath());
}

std::filesystem::path SplitTestManager::SplitTestFilePath() const {
    return Platform::Files().PersistentFolder() / "splitTests.json";
}

void SplitTestManager::Assign(const SplitTestInfo& info, bool isInTestGroup) {
    _splitTestEnabled[info.splitTestIdentifier] = isInTestGroup;
    _splitTestValues[info.splitTestIdentifier] = isInTestGroup ? info.splitTestShardValue : info.splitTestControlValue;
}

OrderedMap<std::string, bool> SplitTestManager::ReadSavedGroups() const {
    OrderedMap<std::string, bool> groups;
    // Without a file the map is empty, which makes LoadSplitTests draw every test.
    if (!Platform::Files().FileExists(SplitTestFilePath()))
        return groups;

    try {
        const auto [names, toggles] =
            RecordJson::FromText<SplitTestSaveState>(Platform::Files().ReadText(SplitTestFilePath()));
        // The shorter list sets the limit: three names with two toggles restore two tests, and the
        // third is drawn again.
        for (size_t i = 0; i < std::min(names.size(), toggles.size()); ++i)
            groups.TryAdd(names[i], toggles[i]);
    } catch (const Exception& error) {
        Log::Warning("The split tests are drawn anew, since their file cannot be read: {0}", error.Message());
    }
    return groups;
}

void SplitTestManager::SaveGroups() const {
    SplitTestSaveState state;
    for (const auto& [name, isInTestGroup] : _splitTestEnabled) {
        state.splitTestIdentifiers.push_back(name);
        state.splitTestToggles.push_back(isInTestGroup);
    }
    try {
        Platform::Files().WriteText(SplitTestFilePath(), RecordJson::ToText(Value::Of(state)));
    } catch (const IOException& error) {
        // The groups still hold for this run.
        Log::Exception(error);
    }
}

void SplitTestManagerSetupStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::SplitTestManager = AppInterface::FindAndInitializeManager<SplitTestManager>();
}
