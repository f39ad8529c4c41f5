#pragma once

#include "game/board/items/ItemComponent.h"

/// Puts a list of items on the board around it, one after another.
class ItemOutputMachine : public ItemComponent {
public:
    std::vector<Ref<BaseItemScript>> outputItems;
    float initialDelay = 0;
    float perItemDelay = 0;
    bool destroyOnFinish = false;
    /// From its own cell to the one that the items gather round.
    Vector2Int targetOffset{};

private:
    void OnUpdate() override;
    /// False while the board has no room.
    bool TryToPutOut(const BaseItemScript& product);
    void Finish();

    size_t _nextIndex = 0;
    float _timer = 0;
};
