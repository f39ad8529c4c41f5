/*
 * Starts quests as copies of templates in the content folder, follows their events and folds their
 * records into one saved record. Spawning, whether from a level-up, another object or a load, ends
 * in the overload that takes a name and a state, which subscribes to the quest before loading its
 * state. A quest's StateChanged then comes back through NotifyStateChanged, which rebuilds the
 * saved map, while completion, collection and cancelling move the quest between the lists.
 * AppInterface::PlayerLevelManager must be set before Initialize runs.
 */
#include "game/progression/quests/QuestManager.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/Quest.h"

#include <algorithm>

DESCRIBE_SAVED(QuestManagerState)
    .Field("currentQuestStates", &QuestManagerState::currentQuestStates)
    .Field("pastQuests", &QuestManagerState::pastQuests)
    .Field("unreadQuests", &QuestManagerState::unreadQuests);

// The cast picks one of the two SpawnQuest overloads: the one that takes a template and marks the
// quest unread.
DESCRIBE(QuestManager)
    .Field("levelUnlockedQuests", &QuestManager::levelUnlockedQuests)
    .Field("questsUnlockedAtLevels", &QuestManager::questsUnlockedAtLevels)
    .Property("CurrentQuests", &QuestManager::CurrentQuests)
    .Property("CollectableQuests", &QuestManager::CollectableQuests)
    .Property("PastQuests", &QuestManager::PastQuests)
    .Property("HasUnreadQuest", &QuestManager::HasUnreadQuest)
    .Method("SpawnQuest", static_cast<Quest* (QuestManager::*)(const Quest&)>(&QuestManager::SpawnQuest));

void QuestManager::Initialize() {
    AppInterface::PlayerLevelManager->LeveledUp.Subscribe(this, &QuestManager::OnLeveledUp);
}

Quest* QuestManager::SpawnQuest(const Quest& questPrefab) {
    Quest* quest = SpawnQuest(questPrefab.Name(), {});
    InternalState().unreadQuests.push_back(questPrefab.Name());
    NotifyStateChanged();
    return quest;
}

Quest* QuestManager::SpawnQuest(const std::string& questName, const Value& state) {
    if (FindCurrentQuest(questName)) {
        Log::Info("Trying to add quest {0} which appears to be already active.", questName);
        return nullptr;
    }
    const Quest* questPrefab = Content::Find<Quest>(Format("{0}/{1}", QuestFolder, questName));
    if (!questPrefab) {
        Log::Warning("There is no quest {0} in the folder {1}.", questName, QuestFolder);
        return nullptr;
    }

    Quest* quest = Instantiate(questPrefab, Owner());
    // Lookups and the saved map go by the object's name, so the copy must carry exactly the name
    // of its template.
    quest->Owner().SetName(questPrefab->Name());
    _currentQuests.emplace_back(quest);
    // NotifyStateChanged writes the unclaimed records last, so an old record left here would
    // overwrite the running quest's own.
    _unclaimedStates.Remove(questName);
    quest->Collected.Subscribe(this, &QuestManager::OnQuestCollected);
    quest->Completed.Subscribe(this, &QuestManager::OnQuestCompleted);
    quest->Cancelled.Subscribe(this, &QuestManager::OnQuestCancelled);
    quest->StateChanged.Subscribe(this, &QuestManager::NotifyStateChanged);

    if (state)
        quest->LoadState(state);
    else
        quest->LoadDefaultState();

    // Raised once the state is loaded, so listeners see a restored quest at its saved step.
    QuestActivated.Raise(*quest);
    if (quest->IsCompleted())
        _collectableQuests.emplace_back(quest);
    return quest;
}

// The quest is not added to _currentQuests, so FindCurrentQuest does not find it through this
// call, and its record stays out of the manager's.
void QuestManager::RegisterExternalQuest(Quest& externalQuest) {
    externalQuest.Completed.Subscribe(this, &QuestManager::OnQuestCompleted);
    externalQuest.Collected.Subscribe(this, &QuestManager::OnQuestCollected);
    QuestActivated.Raise(externalQuest);
}

std::vector<Quest*> QuestManager::VisibleQuests() const {
    std::vector<Quest*> visible;
    for (const Ref<Quest>& quest : _currentQuests) {
        if (!quest->invisible)
            visible.push_back(quest);
    }
    return visible;
}

Quest* QuestManager::FindCurrentQuest(const std::string& questName) const {
    for (const Ref<Quest>& quest : _currentQuests) {
        if (quest->Name() == questName)
            return quest;
    }
    return nullptr;
}

bool QuestManager::HasCollectedQuest(const Quest& questPrefab) const {
    return std::ranges::count(PastQuests(), questPrefab.Name()) > 0;
}

bool QuestManager::HasEverReceivedQuest(const Quest& questPrefab) const {
    return HasCollectedQuest(questPrefab) || FindCurrentQuest(questPrefab.Name());
}

void QuestManager::ClearUnreadQuests() {
    InternalState().unreadQuests.clear();
    NotifyStateChanged();
}

void QuestManager::LoadState(const Value& loadedState) {
    RecordKeeper::LoadState(loadedState);
    _unclaimedStates = InternalState().currentQuestStates;
    // Walks a copy, because SpawnQuest removes each name it starts from _unclaimedStates. If of A,
    // B and C only B has no template, B alone stays behind and goes on being saved.
    for (const auto& [name, record] : OrderedMap(_unclaimedStates))
        SpawnQuest(name, record);
}

void QuestManager::NotifyStateChanged() {
    OrderedMap<std::string, Value>& states = InternalState().currentQuestStates;
    states.Clear();
    for (const Ref<Quest>& quest : _currentQuests)
        states[quest->Name()] = quest->State();
    for (const auto& [name, record] : _unclaimedStates)
        states[name] = record;
    RecordKeeper::NotifyStateChanged();
}

void QuestManager::OnLeveledUp() {
    // The shorter list sets the limit: with three quests and two levels, the third quest is not
    // started here.
    const std::size_t count = std::min(levelUnlockedQuests.size(), questsUnlockedAtLevels.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (questsUnlockedAtLevels[i] == AppInterface::PlayerLevelManager->CurrentLevel())
            SpawnQuest(*levelUnlockedQuests[i]);
    }
}

void QuestManager::OnQuestCompleted(Quest& quest) {
    _collectableQuests.emplace_back(quest);
    QuestCompleted.Raise(quest);
}

void QuestManager::OnQuestCollected(Quest& quest) {
    std::erase(_collectableQuests, &quest);
    // Listeners hear of it while the quest is still current and its name not yet added to the past
    // ones. An external quest goes no further than the check below, as there is nothing to erase.
    QuestCollected.Raise(quest);
    if (std::erase(_currentQuests, &quest) == 0)
        return;
    InternalState().pastQuests.push_back(quest.Name());
    NotifyStateChanged();
}

// Leaves no entry in pastQuests, so a quest that was cancelled and never collected counts as not
// received.
void QuestManager::OnQuestCancelled(Quest& quest) {
    std::erase(_collectableQuests, &quest);
    if (std::erase(_currentQuests, &quest) > 0)
        NotifyStateChanged();
}
