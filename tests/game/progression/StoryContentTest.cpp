#include "core/reflection/TypeInfo.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/menus/UIManager.h"
#include "game/progression/QuestFixture.h"
#include "support/TestPaths.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using testing::IsEmpty;

namespace {

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    return files;
}

/// Every object key in the tree, and the texts held by the fields that start quests.
void Walk(const nlohmann::json& node, std::set<std::string>& keys, std::set<std::string>& startedQuests) {
    static const std::set<std::string> starters = {"questsOnComplete", "levelUnlockedQuests", "questToAssign",
                                                   "questPrefab"};
    if (node.is_array()) {
        for (const auto& element : node)
            Walk(element, keys, startedQuests);
        return;
    }
    if (!node.is_object())
        return;
    for (const auto& [key, value] : node.items()) {
        keys.insert(key);
        if (starters.contains(key)) {
            for (const auto& quest : value.is_array() ? value : nlohmann::json::array({value})) {
                if (quest.is_string())
                    startedQuests.insert(quest.get<std::string>());
            }
        }
        Walk(value, keys, startedQuests);
    }
}

class StoryContentTest : public QuestFixture {
protected:
    void SetUp() override {
        for (const fs::path& folder : {SourcePath("content"), SourcePath("tests/content")}) {
            for (const fs::path& file : JsonFiles(folder))
                Walk(ReadJson(file), keys, startedQuests);
        }
    }

    std::set<std::string> keys;
    std::set<std::string> startedQuests;
};

} // namespace

TEST_F(StoryContentTest, EveryConditionIsPlacedSomewhere) {
    const TypeInfo& condition = TypeInfo::Of(typeid(TutorialCondition));
    std::vector<std::string> unplaced;
    int conditions = 0;
    for (const TypeInfo* type : TypeInfo::All()) {
        // The test's own conditions, and the bases that content cannot place.
        if (!type->Is(condition) || !type->operations.create || type->Name() == "Gate")
            continue;
        ++conditions;
        if (!keys.contains(type->Name()))
            unplaced.push_back(type->Name());
    }
    EXPECT_GE(conditions, 45);
    EXPECT_THAT(unplaced, IsEmpty());
}

TEST_F(StoryContentTest, EveryQuestHasSomethingThatStartsIt) {
    std::vector<std::string> orphans;
    for (const fs::path& file : JsonFiles(SourcePath("content/Quests"))) {
        const std::string name = "Quests/" + file.stem().string();
        if (!startedQuests.contains(name))
            orphans.push_back(name);
    }
    EXPECT_THAT(orphans, IsEmpty());
    for (const std::string& started : startedQuests)
        EXPECT_TRUE(fs::exists(SourcePath("content/" + started + ".json"))) << started;
}

TEST_F(StoryContentTest, TheOddmentsPassWhatAlwaysHoldsAndWaitOnAFreshGame) {
    AddContent("Quests/Oddments", ReadText(SourcePath("tests/content/Quests/Oddments.json")));
    player.Start();
    const Quest& quest = StartQuest("Oddments");
    player.RunSeconds(1);
    // A fresh game dropped no save of another version.
    constexpr int Reset = 5;
    EXPECT_EQ(quest.CurrentStep(), Reset);
    EXPECT_EQ(quest.CompletedConditions(), Reset - 1);

    player.Restart();
    player.RunSeconds(1);
    EXPECT_EQ(Running("Oddments").CurrentStep(), Reset);
}

TEST_F(StoryContentTest, ACloudClearedBeforeItsQuestStillCounts) {
    player.Start();
    Drive("call EnergyManager.CurrentEnergy 80\n tap 12 7\n wait 3");
    ASSERT_EQ(ObjectUniqueName::GetObject("MistyGlade"), nullptr);
    // Spent on the glade, the energy that the quest would have the player rest for is not asked again.
    Drive("call EnergyManager.CurrentEnergy 5");

    const Quest& quest = StartQuest("IntoTheMist");
    player.RunSeconds(1);
    EXPECT_TRUE(quest.IsCompleted());
}

// Brambles and the wishing well are at home: nothing done on an island may pass these quests.
TEST_F(StoryContentTest, TheQuestsOfHomeWaitWhileThePlayerIsAway) {
    // Each quest's first, hidden step waits for its "New Quest!" window to close.
    constexpr int Announced = 1;
    player.Start();
    Drive(R"(call LevelUnlockManager.UnlockLevel "Levels/Cove"
             call SceneTransitionManager.GoToGameLevel "Levels/Cove" false
             wait until SceneTransitionManager.CurrentScene "Cove"
             wait until board)");
    StartQuest("BrambleBusters");
    StartQuest("HomeAgain");
    // The cove's dune grass is a bramble on the sand.
    Drive(R"(wait 0.5
             if window "QuestDetailsWindow" back
             wait 0.5
             if window "QuestDetailsWindow" back
             wait 0.5
             call CurrencyManager.AddGold 500
             repeat 2 tap item "Bramble"
             wait 1
             repeat 2 tap item "Bramble"
             wait 2)");
    const int lookedAt = Announced + 1;
    EXPECT_EQ(Running("BrambleBusters").CurrentStep(), lookedAt);
    EXPECT_EQ(Running("HomeAgain").CurrentStep(), Announced);

    Drive(R"(call SceneTransitionManager.GoToGameLevel "Levels/Home" false
             wait until SceneTransitionManager.CurrentScene "Home"
             wait until board
             wait 2)");
    EXPECT_EQ(Running("BrambleBusters").CurrentStep(), lookedAt);
    EXPECT_EQ(Running("HomeAgain").CurrentStep(), Announced + 1);
    Drive("skip 600\n wait 1\n tap item \"Wishing Well\"\n wait 1");
    EXPECT_TRUE(Manager().FindCurrentQuest("HomeAgain")->IsCompleted());
}

// A step's words and its bar must not disagree: "Harvest x1" over a bar of 0 / 2 sends the player away too soon. The
// last "x<count>" of a step's words is the goal that its bar counts to.
TEST_F(StoryContentTest, EveryStepsCountInWordsIsItsBarsGoal) {
    player.Start();
    const std::regex count(R"(x(\d+)(?!.*x\d))");
    std::vector<std::string> disagreeing;
    for (const fs::path& file : JsonFiles(SourcePath("content/Quests"))) {
        const Quest& quest = StartQuest(file.stem().string());
        for (const auto& step : quest.Steps()) {
            const auto* condition = dynamic_cast<const TutorialCondition*>(step.Get());
            std::smatch match;
            const std::string words = condition ? condition->Description() : "";
            if (std::regex_search(words, match, count) && std::stoi(match[1]) != condition->MaxProgress())
                disagreeing.push_back(file.stem().string() + ": " + words + " / " +
                                      std::to_string(condition->MaxProgress()));
        }
    }
    EXPECT_THAT(disagreeing, IsEmpty());
}

// The story's last page waits for both of its last quests, in whichever order the player finishes them.
TEST_F(StoryContentTest, TheEndWaitsForTheFeastWhenTheRoostIsDoneFirst) {
    const auto closeWindows = [this] {
        for (int window = 0; window < 4; ++window) {
            AppInterface::UIManager->CloseAllNonOverlayWindows();
            player.RunSeconds(1);
        }
    };
    player.Start();
    Quest& feast = StartQuest("GrandFeast");
    StartQuest("GullRoost").Collect();
    closeWindows();
    const Quest* end = Manager().FindCurrentQuest("TheEnd");
    ASSERT_NE(end, nullptr);
    // The last step shows the story's last page.
    const int lastPage = end->StepCount() - 1;
    EXPECT_LT(end->CurrentStep(), lastPage);

    feast.Collect();
    closeWindows();
    EXPECT_EQ(end->CurrentStep(), lastPage);
}
