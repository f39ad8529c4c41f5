#pragma once

#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/conditions/TutorialCondition.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"
#include "support/game/GameTest.h"

/// A condition that the test opens and shuts.
class Gate : public TutorialCondition {
public:
    bool CheckConditions() override {
        ++checks;
        return isOpen;
    }
    void Cleanup() override { ++cleanups; }

    bool isOpen = false;
    int checks = 0;
    int cleanups = 0;
};

/// The game without its tutorial, and with quests of the test's own.
class QuestFixture : public GameTest {
protected:
    /// Two items of one chain that the home level has none of: three `Seed`s make a `Sprout`.
    static constexpr int Seed = 9001;
    static constexpr int Sprout = 9002;

    QuestFixture();

    /// `steps` are the children and `fields` the quest's own, both as members of a JSON object. It has no popup
    /// unless `fields` asks for one.
    void AddQuest(const std::string& name, const std::string& steps, const std::string& fields = {});
    Quest& StartQuest(const std::string& name);
    /// Adds it and starts it, and the game if need be.
    Quest& StartQuest(const std::string& name, const std::string& steps, const std::string& fields = {});

    static QuestManager& Manager() { return *AppInterface::QuestManager; }
    static Quest& Running(const std::string& name) { return *Ref(Manager().FindCurrentQuest(name)); }
    template <class T = Gate>
    static T& Step(const Quest& quest, int index) {
        return dynamic_cast<T&>(*quest.Steps().at(index));
    }

    static BaseItemScript& Place(int itemId);
    /// Places three seeds and merges them.
    void MergeSeeds();
};
