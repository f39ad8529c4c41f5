#pragma once

#include "core/containers/OrderedMap.h"
#include "game/foundation/persistence/PersistedObject.h"

class Quest;

struct QuestManagerState {
    /// The `QuestState` of each current quest, by its name.
    OrderedMap<std::string, Value> currentQuestStates;
    std::vector<std::string> pastQuests;
    /// Started since the quest list was last opened.
    std::vector<std::string> unreadQuests;
};

/// Owns the running quests, saves their records inside its own, and remembers the collected ones.
class QuestManager : public PersistedManager<QuestManagerState> {
public:
    static constexpr std::string_view QuestFolder = "Quests";

    void Initialize() override;

    /// Starts the quest afresh and marks it unread. Null if it is running already.
    Quest* SpawnQuest(const Quest& questPrefab);
    /// Continues from `state`, or starts afresh if that is empty. Null if it is running already or has no template.
    Quest* SpawnQuest(const std::string& questName, const Value& state);
    /// Follows a quest that saves itself, the tutorial, to its completion and collection.
    void RegisterExternalQuest(Quest& externalQuest);

    /// Not collected yet, oldest first.
    const std::vector<Ref<Quest>>& CurrentQuests() const { return _currentQuests; }
    /// The same without the invisible ones.
    std::vector<Quest*> VisibleQuests() const;
    /// In the order they were completed.
    const std::vector<Ref<Quest>>& CollectableQuests() const { return _collectableQuests; }
    /// Null if no current quest has that name.
    Quest* FindCurrentQuest(const std::string& questName) const;
    /// The names of the quests collected, oldest first.
    const std::vector<std::string>& PastQuests() const { return InternalState().pastQuests; }
    bool HasCollectedQuest(const Quest& questPrefab) const;
    bool HasEverReceivedQuest(const Quest& questPrefab) const;

    const std::vector<std::string>& UnreadQuests() const { return InternalState().unreadQuests; }
    /// A quest has started that the player has not seen in the list.
    bool HasUnreadQuest() const { return !UnreadQuests().empty(); }
    void ClearUnreadQuests();

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void NotifyStateChanged() override;

    Event<Quest&> QuestActivated;
    Event<Quest&> QuestCompleted;
    Event<Quest&> QuestCollected;

    /// Each starts at the player level that has its index in `questsUnlockedAtLevels`.
    std::vector<Ref<Quest>> levelUnlockedQuests;
    /// The player level at which each of `levelUnlockedQuests` starts.
    std::vector<int> questsUnlockedAtLevels;

private:
    void OnLeveledUp();
    void OnQuestCompleted(Quest& quest);
    void OnQuestCollected(Quest& quest);
    void OnQuestCancelled(Quest& quest);

    std::vector<Ref<Quest>> _currentQuests;
    std::vector<Ref<Quest>> _collectableQuests;
    /// Saved records that have no quest: not spawned yet, or without a template in this build. They stay in the save.
    OrderedMap<std::string, Value> _unclaimedStates;
};
