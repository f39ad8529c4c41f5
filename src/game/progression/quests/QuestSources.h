#pragma once

#include "game/board/items/ItemComponent.h"

class Quest;

/// Starts a quest, once in a game, when its item first stands on land that the player can use.
class QuestOnEncounter : public ItemComponent {
public:
    /// The quest to start.
    Ref<Quest> questToAssign;

private:
    void OnUpdate() override;
};

/// Starts a quest when content asks, even one that was collected before.
class TriggerQuest : public Component {
public:
    /// Starts the quest, unless it is running already.
    void Activate();

    /// The quest to start.
    Ref<Quest> questPrefab;
    /// It starts the quest by itself, as it starts.
    bool autoActivate = false;

protected:
    void OnStart() override;
};
