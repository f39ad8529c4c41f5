#pragma once

#include "game/board/items/ItemComponent.h"

/// Puts a list of items on the board around it, one after another.
class ItemOutputMachine : public ItemComponent {
public:
    /// The items put out, in order.
    std::vector<Ref<BaseItemScript>> outputItems;
    /// Seconds before the first item.
    float initialDelay = 0;
    /// Seconds between one item and the next; an item waits while the board has no room.
    float perItemDelay = 0;
    /// It goes once every item is out.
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
