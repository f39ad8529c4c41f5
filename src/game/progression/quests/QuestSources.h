#pragma once

#include "game/board/items/ItemComponent.h"

class Quest;

/// Starts a quest, once in a game, when its item first stands on land that the player can use.
class QuestOnEncounter : public ItemComponent {
public:
    Ref<Quest> questToAssign;

private:
    void OnUpdate() override;
};

/// Starts a quest when content asks, even one that was collected before.
class TriggerQuest : public Component {
public:
    void Activate();

    Ref<Quest> questPrefab;
    bool autoActivate = false;

protected:
    void OnStart() override;
};
