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

    /// Meant to let one item be cashed in for a third of the rewards; the game does not read it yet.
    bool canConsumeSingleton = false;
    /// Gold paid for each merge of three that ends here, the item being at the end of its chain.
    int goldOnConsume = 0;
    /// Dust paid the same way.
    int dustOnConsume = 0;
    /// Experience.
    int chargeOnConsume = 0;
    /// Templates placed beside the merge, one of each entry, for each such merge; empty places none.
    std::vector<Ref<BaseItemScript>> itemsOnConsume;

private:
    BaseItemScript& Item() const;
};
