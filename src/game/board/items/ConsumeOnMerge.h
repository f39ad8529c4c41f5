#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;

/// Makes its item mergeable into rewards, even at the end of a chain. The item must still be on the board.
class ConsumeOnMerge : public Component {
public:
    void Consume();
    /// A third of the gold, the dust and the items.
    void ConsumeSingleton();

    void GainGold(int amount);
    void GainDust(int amount);
    void GainCharge(int amount);

    bool canConsumeSingleton = false;
    int goldOnConsume = 0;
    int dustOnConsume = 0;
    /// Experience.
    int chargeOnConsume = 0;
    std::vector<Ref<BaseItemScript>> itemsOnConsume;

private:
    BaseItemScript& Item() const;
};
